// Columns as an editor counts them: in UTF-8 bytes or in UTF-16 code units. A source holds
// the code page's glyphs ("«", "♪"), which take two or three bytes but one UTF-16 unit.
#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

namespace tessaly::language {

enum class PositionEncoding { kUtf8, kUtf16 };

// A place in a document: its line from 0 and the byte of that line.
struct TextPlace {
  int line = 0;
  std::size_t byte = 0;
  bool operator==(const TextPlace&) const = default;
};

struct TextRange {
  TextPlace start;
  TextPlace end;
  bool operator==(const TextRange&) const = default;
};

// Whether a range on one line holds the place, its ends included: a cursor at the end of
// a word is in it.
inline bool Within(const TextRange& range, TextPlace place) {
  return place.line == range.start.line && place.byte >= range.start.byte &&
         place.byte <= range.end.byte;
}

// The column of a byte of a line; a byte inside a character counts as that character.
std::size_t ColumnOfByte(std::string_view line, std::size_t byte, PositionEncoding encoding);
// The byte a column stands at; a column past the end gives the end, one inside a
// character's two UTF-16 units its start.
std::size_t ByteOfColumn(std::string_view line, std::size_t column, PositionEncoding encoding);

// The lines of a text, found once: line n (from 0) without its line end ("\n" or "\r\n"),
// empty past the end. The text must outlive it.
class TextLines {
 public:
  explicit TextLines(std::string_view text);
  std::string_view Line(int n) const;

 private:
  std::string_view text_;
  std::vector<std::size_t> starts_;
};

}  // namespace tessaly::language
