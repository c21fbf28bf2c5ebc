// The world's flags as the set command stores them and conditions test them.
#pragma once

#include <string>
#include <string_view>

namespace tessaly {

struct GameState;

// A flag as a saved game keeps it: cut to 20 characters, blanks trimmed from both ends. Set,
// clear and the flag test all go through it, so a flag set before a save still matches
// after the restore.
std::string FlagText(std::string_view text);

// Whether a flag slot starts with the word, letter case aside (an empty word matches any
// slot, even a free one).
bool FlagIsSet(const GameState& st, std::string_view word);

}  // namespace tessaly
