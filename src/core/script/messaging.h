// The commands that send, zap and restore labels.
#pragma once

namespace tessaly {

struct Game;
struct ScriptRun;

void CommandSend(ScriptRun& run);
void CommandZap(ScriptRun& run);
void CommandRestore(ScriptRun& run);

}  // namespace tessaly
