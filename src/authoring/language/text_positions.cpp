/*
 * Converts between bytes of a line and editor columns, and finds the lines of a text. UTF-8
 * columns are the bytes themselves, cut at the line's end; UTF-16 columns are counted character by
 * character from the line's start.
 */
#include "language/text_positions.h"

#include <algorithm>

namespace tessaly::language {
namespace {

// The bytes of the UTF-8 character that starts with `lead`; a stray byte counts as one.
std::size_t CharacterSize(unsigned char lead) {
  // ASCII and stray continuation bytes both fall through to 1, so a walk over broken text still
  // moves on.
  if (lead >= 0xF0) return 4;
  if (lead >= 0xE0) return 3;
  if (lead >= 0xC0) return 2;
  return 1;
}

// How many UTF-16 units the character takes: two for those beyond the first plane.
std::size_t Utf16Units(std::size_t bytes) {
  return bytes == 4 ? 2 : 1;
}

}  // namespace

std::size_t ColumnOfByte(std::string_view line, std::size_t byte, PositionEncoding encoding) {
  if (byte > line.size()) byte = line.size();
  if (encoding == PositionEncoding::kUtf8) return byte;
  std::size_t column = 0;
  for (std::size_t at = 0; at < byte;) {
    const std::size_t size = CharacterSize(static_cast<unsigned char>(line[at]));
    column += Utf16Units(size);
    at += size;
  }
  return column;
}

std::size_t ByteOfColumn(std::string_view line, std::size_t column, PositionEncoding encoding) {
  if (encoding == PositionEncoding::kUtf8) return column < line.size() ? column : line.size();
  std::size_t counted = 0;
  std::size_t at = 0;
  while (at < line.size()) {
    const std::size_t size = CharacterSize(static_cast<unsigned char>(line[at]));
    const std::size_t units = Utf16Units(size);
    // Stops before a character the column does not get past: column 1 inside a four-byte character
    // at the start gives byte 0.
    if (counted + units > column) break;
    counted += units;
    at += size;
  }
  // A character cut off at the line's end can carry `at` beyond it.
  return at < line.size() ? at : line.size();
}

TextLines::TextLines(std::string_view text) : text_(text) {
  starts_.push_back(0);
  for (std::size_t at = text.find('\n'); at != std::string_view::npos; at = text.find('\n', at + 1))
    starts_.push_back(at + 1);
}

std::string_view TextLines::Line(int n) const {
  if (n < 0 || static_cast<std::size_t>(n) >= starts_.size()) return {};
  const std::size_t start = starts_[static_cast<std::size_t>(n)];
  std::size_t end = std::min(text_.find('\n', start), text_.size());
  // The test against `start` keeps an empty line from looking at the byte before it.
  if (end > start && text_[end - 1] == '\r') --end;
  return text_.substr(start, end - start);
}

}  // namespace tessaly::language
