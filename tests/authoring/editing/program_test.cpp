// Programs as the editor shows them: highlighting, findings as typed, shared programs.
#include <gtest/gtest.h>

#include "editing/creature_editing.h"
#include "editing/document_checks.h"
#include "editing/program_spans.h"
#include "format/catalogue.h"
#include "support/result_checks.h"

namespace tessaly::editing {
namespace {

// Checks the three views the editor has of a program: the coloured spans of one line, the findings
// in a text not yet set, and which creatures share a program. The Programs fixture lays out three
// objects and a scroll on board 2 and gives the first object a name and a label. The tests that
// use it rely on the slots which that order of plotting gives: 2 to 4 for the objects and 5 for
// the scroll.
TileContent Tile(std::uint8_t element, std::uint8_t colour) {
  return TileContent{element, colour, std::nullopt};
}

TEST(ProgramSpans, EachLineKindAndEachCommandsArgument) {
  using K = SpanKind;
  struct Case {
    const char* line;
    std::vector<Span> spans;
  };
  // A span is its start, its length and its kind, and together the spans cover the line without
  // gaps. In "#put n gem" the blank at 4 is an argument span of its own, the direction is at 5,
  // and the last span starts at 6 with the blank before "gem", so its length is 4.
  const Case cases[] = {
      {"@guard", {{0, 6, K::kName}}},
      {":touch", {{0, 6, K::kLabel}}},
      {"'touch", {{0, 6, K::kComment}}},
      {"Hello there", {{0, 11, K::kText}}},
      {"/n/n?seek", {{0, 9, K::kDirection}}},
      {"!yes;Sure", {{0, 5, K::kChoice}, {5, 4, K::kText}}},
      {"#end", {{0, 4, K::kCommand}}},
      {"#GO north", {{0, 3, K::kCommand}, {3, 1, K::kArgument}, {4, 5, K::kDirection}}},
      {"#put n gem",
       {{0, 4, K::kCommand}, {4, 1, K::kArgument}, {5, 1, K::kDirection}, {6, 4, K::kArgument}}},
      {"#send door:open", {{0, 5, K::kCommand}, {5, 1, K::kArgument}, {6, 9, K::kMessage}}},
      {"#give gems 5", {{0, 5, K::kCommand}, {5, 1, K::kArgument}, {6, 6, K::kArgument}}},
      // A word the interpreter does not know sends a message.
      {"#touch", {{0, 6, K::kMessage}}},
  };
  for (const Case& c : cases) EXPECT_EQ(ProgramSpans(c.line), c.spans) << c.line;
  EXPECT_TRUE(ProgramSpans("").empty());
}

struct Programs : ::testing::Test {
  void SetUp() override {
    for (int x = 1; x <= 3; ++x)
      ASSERT_TRUE(testing::Succeeded(Plot(*document, 2, x, 1, Tile(kObject, 15))));
    ASSERT_TRUE(testing::Succeeded(Plot(*document, 2, 4, 1, Tile(kScroll, 15))));
    ASSERT_TRUE(testing::Succeeded(SetProgram(*document, 2, 2, "@door\n#end\n:open\n#die")));
  }
  // Made when the fixture is constructed, so it is there before SetUp plots on it.
  std::unique_ptr<WorldDocument> document = WorldDocument::NewWorld();
};

TEST_F(Programs, FindingsOfTheTextAsTypedAreOnTheirLines) {
  const auto findings =
      CheckProgramText(*document, 2, 3, "@key\n#send door:open\n#send nobody:open\n#fly\n#jump");
  std::vector<int> lines;
  for (const ProgramFinding& f : findings) lines.push_back(f.line);
  EXPECT_EQ(lines, (std::vector<int>{2, 3, 4})) << (findings.empty() ? "" : findings[0].what);
  // Nothing was set.
  EXPECT_EQ(document->game().creature(2, 3).Code, "");
  EXPECT_TRUE(CheckProgramText(*document, 2, 3, "@key\n#send door:open").empty());
}

TEST_F(Programs, BoundProgramsAreSharedAndChangedTogether) {
  ASSERT_TRUE(testing::Succeeded(BindProgram(*document, 2, 3, 2)));
  // The slot asked about is left out of its own list of sharers.
  EXPECT_EQ(ProgramSharers(*document, 2, 2), (std::vector<int>{3}));
  EXPECT_EQ(ProgramSharers(*document, 2, 3), (std::vector<int>{2}));
  ASSERT_TRUE(testing::Succeeded(SetProgram(*document, 2, 3, "@door\n#end")));
  EXPECT_EQ(document->game().creature(2, 2).Code, "@door\r#end");
  // Changed alone, it is no longer bound.
  ASSERT_TRUE(testing::Succeeded(SetProgram(*document, 2, 3, "@other", false)));
  // The last argument, false, cut slot 3 loose, so slot 2 keeps the text they had in common.
  EXPECT_EQ(document->game().creature(2, 2).Code, "@door\r#end");
  EXPECT_TRUE(ProgramSharers(*document, 2, 2).empty());
  // Empty programs are not shared, and scrolls do not share with objects.
  EXPECT_TRUE(ProgramSharers(*document, 2, 4).empty());
  // Slot 5 is the scroll, given the very text slot 2 has.
  ASSERT_TRUE(testing::Succeeded(SetProgram(*document, 2, 5, "@door\n#end")));
  EXPECT_TRUE(ProgramSharers(*document, 2, 2).empty());
}

TEST_F(Programs, OnlyObjectsAndScrollsHaveOne) {
  // Slot 1 is the player, and slot 9 is past the five creatures on the board.
  EXPECT_FALSE(SetProgram(*document, 2, 1, "@me"));
  EXPECT_FALSE(BindProgram(*document, 2, 1, 2));
  EXPECT_FALSE(SetProgram(*document, 2, 9, "@nobody"));
}

TEST_F(Programs, TypedLineBreaksBecomeTheGamesOwn) {
  ASSERT_TRUE(testing::Succeeded(SetProgram(*document, 2, 2, "a\r\nb\nc")));
  EXPECT_EQ(document->game().creature(2, 2).Code, "a\rb\rc");
  // The pair "\r\n" counts as one break, so three letters and two breaks make 5.
  EXPECT_EQ(document->game().creature(2, 2).Length, 5);
}

}  // namespace
}  // namespace tessaly::editing
