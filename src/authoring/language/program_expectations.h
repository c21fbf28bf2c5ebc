// What a program line reads at a place: which kinds of words may stand where the cursor
// is, so that completion offers them and hover knows what a word there means.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace tessaly::language {

enum Expected : unsigned {
  kNothing = 0,
  kCommands = 1u << 0,
  kOwnLabels = 1u << 1,    // labels of this program
  kObjectNames = 1u << 2,  // "NAME:" of the board's objects
  kNamedLabels = 1u << 3,  // labels of the objects `name` addresses, after "NAME:"
  kConditions = 1u << 4,
  kDirections = 1u << 5,
  kElements = 1u << 6,
  kColours = 1u << 7,
  kCounters = 1u << 8,
  kBindNames = 1u << 9,  // names of objects, without the colon
  kFlags = 1u << 10,     // the flags the board's programs set
};

struct Expectation {
  unsigned what = kNothing;
  std::size_t wordStart = 0;  // where the word at the place starts, in characters
  std::string name;           // for kNamedLabels: the objects' name before the colon
};

// `line` is a program line in the game's bytes; `character` a place in it (its size at
// the end). The word is what runs up to the place from the last blank or token mark.
Expectation ExpectedAt(std::string_view line, std::size_t character);

}  // namespace tessaly::language
