// World texts shown in the editor's fields come back from them byte for byte.
#include <gtest/gtest.h>

#include "desktop/cp437_text.h"

namespace tessaly {
namespace {

TEST(Cp437Text, EveryByteOfAWorldTextButZeroComesBackAsItself) {
  std::string text;
  for (int code = 1; code < 256; ++code) text.push_back(static_cast<char>(code));
  // A line feed after a carriage return is a character of the next line, not a line end.
  text += "\r\nHello\nWorld\r";
  EXPECT_EQ(Cp437Bytes(Cp437Text(text, LineEnds::CarriageReturn)), text);
}

TEST(Cp437Text, OurOwnTextsEndTheirLinesAnyWay) {
  EXPECT_EQ(Cp437Text("a\r\nb\nc\rd"), QString("a\nb\nc\nd"));
  EXPECT_EQ(Cp437Text("a\r\nb", LineEnds::CarriageReturn), QString("a\n") + QChar(0x25D9) + "b");
}

}  // namespace
}  // namespace tessaly
