// Running a "#" line: the command table and the rule for words that name no command.
#pragma once

namespace tessaly {

struct ScriptRun;

void RunCommandLine(ScriptRun& run);

}  // namespace tessaly
