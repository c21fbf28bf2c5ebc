// The "if" command and its conditions.
#pragma once

namespace tessaly {

struct ScriptRun;

void CommandIf(ScriptRun& run);

}  // namespace tessaly
