// What the words of the object language do, in a few lines each: one table, which the
// language server's hover and completion and the desktop editor's program tooltips show.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

namespace tessaly::language {

enum class WordKind { kCommand, kCondition, kDirection, kElement, kColour, kCounter };

struct WordText {
  WordKind kind = WordKind::kCommand;
  std::string_view word;   // lower case, as the interpreter reads it
  std::string_view usage;  // how it is written: "#walk DIRECTION"
  std::string_view text;   // what it does
};

// Every word of a kind, in the table's order.
std::vector<WordText> WordsOf(WordKind kind);
// The text of a word of a kind, letter case aside.
std::optional<WordText> WordTextOf(WordKind kind, std::string_view word);

}  // namespace tessaly::language
