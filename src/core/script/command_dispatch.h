// Running a "#" line: the command table and the rule for words that name no command.
#pragma once

#include <string_view>

namespace tessaly {

struct ScriptRun;

void RunCommandLine(ScriptRun& run);

// Whether the word (letter case aside) names a command; any other word is a message or a
// label of the object itself.
bool IsCommandWord(std::string_view word);

}  // namespace tessaly
