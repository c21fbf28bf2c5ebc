// Columns counted in UTF-8 bytes and in UTF-16 units over a line holding the code page's
// glyphs and a character beyond the first plane.
#include <gtest/gtest.h>

#include "language/text_positions.h"

namespace tessaly::language {
namespace {

// "a«░𝄞b": 1, 2, 3 and 4 bytes; 1, 1, 1 and 2 UTF-16 units.
constexpr std::string_view kLine =
    "a\xC2\xAB\xE2\x96\x91\xF0\x9D\x84\x9E"
    "b";

struct Column {
  std::size_t byte;
  std::size_t utf16;
};

TEST(TextPositions, EachCharacterStartHasItsColumnInBothEncodings) {
  for (const Column c :
       {Column{0, 0}, Column{1, 1}, Column{3, 2}, Column{6, 3}, Column{10, 5}, Column{11, 6}}) {
    EXPECT_EQ(ColumnOfByte(kLine, c.byte, PositionEncoding::kUtf16), c.utf16) << c.byte;
    EXPECT_EQ(ByteOfColumn(kLine, c.utf16, PositionEncoding::kUtf16), c.byte) << c.utf16;
    EXPECT_EQ(ColumnOfByte(kLine, c.byte, PositionEncoding::kUtf8), c.byte);
    EXPECT_EQ(ByteOfColumn(kLine, c.byte, PositionEncoding::kUtf8), c.byte);
  }
}

TEST(TextPositions, PlacesInsideACharacterOrPastTheEndAreHeldToTheLine) {
  // The second unit of the surrogate pair stands at the character's start.
  EXPECT_EQ(ByteOfColumn(kLine, 4, PositionEncoding::kUtf16), 6u);
  EXPECT_EQ(ByteOfColumn(kLine, 40, PositionEncoding::kUtf16), kLine.size());
  EXPECT_EQ(ByteOfColumn(kLine, 40, PositionEncoding::kUtf8), kLine.size());
  EXPECT_EQ(ColumnOfByte(kLine, 40, PositionEncoding::kUtf16), 6u);
}

TEST(TextPositions, LinesEndAtLineFeedsWithOrWithoutCarriageReturns) {
  const std::string text = "one\r\ntwo\nthree";
  const TextLines lines(text);
  EXPECT_EQ(lines.Line(0), "one");
  EXPECT_EQ(lines.Line(1), "two");
  EXPECT_EQ(lines.Line(2), "three");
  EXPECT_EQ(lines.Line(3), "");
  EXPECT_EQ(lines.Line(-1), "");
}

}  // namespace
}  // namespace tessaly::language
