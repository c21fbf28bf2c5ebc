// Reading program text: lines, command words, word lists, numbers and the name lists of
// elements, colours, counters and directions.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace tessaly {

// Letter case of ASCII letters only; bytes 128 and above are left as they are.
char LowerAscii(char ch);
char UpperAscii(char ch);
std::string LowerAscii(std::string_view text);
std::string UpperAscii(std::string_view text);

// The command word of a "#" line, in lower case; empty for "#" alone or "# ...".
std::string CommandWord(std::string_view line);
// The same word in the letter case it was written in.
std::string_view CommandWordAsWritten(std::string_view line);
// The argument text of a "#" line: after its first blank, or the whole line without one.
std::string_view CommandRest(std::string_view line);

// Reads blank-separated words from the front of a text. The list ends at the first empty
// word, so a double blank or a leading blank ends it. A word with no blank after it reads
// as empty (hence the blank that is normally appended). An empty word still uses up the
// blank it stood before.
class WordReader {
 public:
  // `appendBlank` adds the blank that lets the last word be read.
  explicit WordReader(std::string_view text, bool appendBlank = true);
  // The next word, trimmed; empty when the list has ended.
  std::string Next();
  // The same word as a view into the text, which must outlive it.
  std::string_view NextView();
  // Characters of the (blank-appended) text used up so far.
  std::size_t Consumed() const { return consumed_; }
  // The text not yet used up: what follows the words read so far and their blanks.
  std::string_view Remaining() const;

 private:
  // The text is not copied: the appended blank is only counted, and put in a copy the
  // first time Remaining() has to show it.
  std::size_t Size() const { return text_.size() + (appendBlank_ ? 1 : 0); }
  std::string_view text_;
  bool appendBlank_;
  mutable std::string withBlank_;
  std::size_t consumed_ = 0;
  bool ended_ = false;
};

// The value of a number at the start of `text`, read as a value-of-text conversion does,
// rounded half to even and clamped to the 16-bit signed range.
[[nodiscard]] std::int16_t ReadNumber(std::string_view text);

// Lookups by substring position in the fixed name lists; -1 when the word is not found
// (or when a partial word rounds past the list's last entry).
[[nodiscard]] int LookUpElement(std::string_view word);
[[nodiscard]] int LookUpColour(std::string_view word);  // 9..15
[[nodiscard]] int LookUpCounter(
    std::string_view word);  // 0 ammo, 1 gems, 2 health, 3 score, 4 torches
// Whether the lower-cased word occurs in the direction word list (the empty word does).
bool IsDirectionWord(std::string_view word);

}  // namespace tessaly
