// Where the argument text of a command starts in its line as the program holds it, so that
// "if" and take's else-word can run the rest of the line from the right place.
#pragma once

#include <cstddef>
#include <string_view>

namespace tessaly {

struct ScriptRun;

// Offset in the line as read where the text after the command word begins; npos when the
// line holds no blank, so that nothing genuinely follows the command word.
std::size_t ArgumentOffset(const ScriptRun& run);

// Runs the line from `offsetInRest` characters into the argument text as a continuation,
// when something is left there to run. False when nothing is left: the line then simply
// counts, and no continuation can ever run its own line again.
bool ContinueAt(ScriptRun& run, std::size_t offsetInRest);

}  // namespace tessaly
