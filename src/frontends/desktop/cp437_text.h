// Text from a world, in the classic PC code page, as Qt text.
#pragma once

#include <QString>
#include <string>
#include <string_view>

namespace tessaly {

// How a text marks its line ends.
enum class LineEnds {
  // Our own texts and reports: CR LF, a lone CR or LF.
  Any,
  // A world's texts: only the carriage return ends a line; a line feed is a character of
  // its line (shown as its picture, which Cp437Bytes turns back into the byte).
  CarriageReturn,
};

// Line ends become new lines, code 0 a blank; every other code shows its code page 437
// character.
QString Cp437Text(std::string_view text, LineEnds ends = LineEnds::Any);
// The way back, for text an author types: each character as its code page 437 code, a new
// line as `lineEnd`, and "?" for a character the code page does not have.
std::string Cp437Bytes(const QString& text, char lineEnd = '\r');

}  // namespace tessaly
