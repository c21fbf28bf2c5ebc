// Finding and replacing text in every program and board text of a world.
#include <gtest/gtest.h>

#include "editing/board_editing.h"
#include "editing/creature_editing.h"
#include "editing/text_search.h"
#include "editing/undo.h"
#include "format/catalogue.h"
#include "support/result_checks.h"

namespace tessaly::editing {
namespace {

// Checks search and replace over a world with programs on two boards and a text written in tiles.
// FindText gives a list of matches, and ReplaceMatch takes one of them back, so a match is good as
// long as the text it was found in stays the same. SetUp gives slots 3 and 4 of board 2 the same
// program, which is how the tests see shared programs treated as one. Code and Row read the
// results back from the document.
struct TextSearch : ::testing::Test {
  void SetUp() override {
    ASSERT_TRUE(testing::Succeeded(AddBoard(*document, "Third")));
    PutObject(2, 5, 5, "@door\r#end\r:open\rThe door opens.");  // slot 2
    PutObject(2, 6, 5, "@guard\r:touch\r#send door:open\rGo, door!");
    PutObject(2, 7, 5, "@guard\r:touch\r#send door:open\rGo, door!");  // shares slot 3's
    PutObject(3, 5, 5, "@DOOR\r#end");
    Write(3, 10, 2, "DOOR DOOR");
  }
  void PutObject(int board, int x, int y, const std::string& program) {
    ASSERT_TRUE(testing::Succeeded(Plot(*document, board, x, y, {kObject, 0x0F, {}})));
    // The slot is looked up after the plot that creates the object. The false sets this program
    // alone, without touching creatures that share it.
    ASSERT_TRUE(testing::Succeeded(
        SetProgram(*document, board, SlotAt(*document, board, x, y), program, false)));
  }
  void Write(int board, int x, int y, const std::string& text) {
    // A character is stored as the colour of a text tile, and x moves on by one tile for it.
    for (char c : text)
      ASSERT_TRUE(testing::Succeeded(
          Plot(*document, board, x++, y, {kWhiteText, static_cast<std::uint8_t>(c), {}})));
  }
  std::string Code(int board, int slot) { return document->game().creature(board, slot).Code; }
  std::string Row(int board, int y, int from, int to) {
    std::string text;
    for (int x = from; x <= to; ++x) {
      const TileContent tile = TileAt(*document, board, x, y);
      // A tile without text reads as '.', so the expected rows show where a text ends.
      text.push_back(IsTextElement(tile.element) ? static_cast<char>(tile.color) : '.');
    }
    return text;
  }
  std::unique_ptr<WorldDocument> document = WorldDocument::NewWorld();
};

TEST_F(TextSearch, FindsInEveryProgramOnceAndInBoardTexts) {
  const std::vector<TextMatch> found = FindText(*document, {"door", false});
  // A match is its board, slot, line, column and the whole line. Lines and columns in a program
  // count from 0, so "@door" matches at column 1, after the sign. Slot 0 stands for a text on the
  // board, and the two numbers are then its row and the tile where the match begins.
  const std::vector<TextMatch> expected = {
      {2, 2, 0, 1, "@door"},           {2, 2, 3, 4, "The door opens."},
      {2, 3, 2, 6, "#send door:open"},  // slot 4 shares it: listed once
      {2, 3, 3, 4, "Go, door!"},       {3, 2, 0, 1, "@DOOR"},
      {3, 0, 2, 10, "DOOR DOOR"},      {3, 0, 2, 15, "DOOR DOOR"},
  };
  EXPECT_EQ(found, expected);
  // With case respected there is "@DOOR" and the two words on the board.
  EXPECT_EQ(FindText(*document, {"DOOR", true}).size(), 3u);
  EXPECT_TRUE(FindText(*document, {"", false}).empty());
}

TEST_F(TextSearch, ReplacingOneMatchChangesTheProgramsSharersAsOneStep) {
  const std::vector<TextMatch> found = FindText(*document, {"Go,", false});
  // Slots 3 and 4 both hold this line, but a shared program is searched once.
  ASSERT_EQ(found.size(), 1u);
  ASSERT_TRUE(testing::Succeeded(ReplaceMatch(*document, found[0], {"Go,", false}, "Run,")));
  EXPECT_EQ(Code(2, 3), "@guard\r:touch\r#send door:open\rRun, door!");
  EXPECT_EQ(Code(2, 4), Code(2, 3));
  EXPECT_EQ(UndoLabel(*document), "Replace");
  ASSERT_TRUE(Undo(*document));
  EXPECT_EQ(Code(2, 4), "@guard\r:touch\r#send door:open\rGo, door!");
  // A match gone stale is refused rather than replacing something else.
  EXPECT_FALSE(ReplaceMatch(*document, {2, 3, 3, 1, "Go, door!"}, {"Go,", false}, "Run,"));
}

TEST_F(TextSearch, ReplaceAllIsOneStepOverEveryBoard) {
  ASSERT_TRUE(testing::Succeeded(ReplaceAll(*document, {"door", false}, "gate")));
  EXPECT_EQ(Code(2, 2), "@gate\r#end\r:open\rThe gate opens.");
  EXPECT_EQ(Code(2, 4), "@guard\r:touch\r#send gate:open\rGo, gate!");
  // The query ignores case, and the new text goes in as given, so "DOOR" becomes "gate" in small
  // letters.
  EXPECT_EQ(Code(3, 2), "@gate\r#end");
  EXPECT_EQ(Row(3, 2, 10, 19), "gate gate.");
  ASSERT_TRUE(Undo(*document));
  EXPECT_EQ(Code(3, 2), "@DOOR\r#end");
  EXPECT_EQ(Row(3, 2, 10, 19), "DOOR DOOR.");
}

TEST_F(TextSearch, BoardTextsKeepTheirPlace) {
  struct Case {
    const char* with;
    const char* row;  // tiles 10..21 of row 2
  };
  for (const Case& c : {Case{"X", "DOOR X......"}, Case{"WINDOW", "DOOR WINDOW."}}) {
    // Index 2 is the second word on the board, which starts at tile 15, after the program's
    // "@DOOR" and the first word. "X" leaves tiles 16 to 18 without text, and "WINDOW" runs on to
    // tile 20.
    ASSERT_TRUE(testing::Succeeded(
        ReplaceMatch(*document, FindText(*document, {"DOOR", true})[2], {"DOOR", true}, c.with)))
        << c.with;
    EXPECT_EQ(Row(3, 2, 10, 21), c.row);
    // Puts the row back so that the next case finds the same three matches.
    ASSERT_TRUE(Undo(*document));
  }
  // Longer than the room after it: refused, nothing changed.
  Write(3, 20, 2, "!");
  const TextMatch second = FindText(*document, {"DOOR", true})[2];
  // "WINDOWS" would need tiles 15 to 21, but the "!" stands on 20.
  EXPECT_FALSE(ReplaceMatch(*document, second, {"DOOR", true}, "WINDOWS"));
  EXPECT_EQ(Row(3, 2, 10, 20), "DOOR DOOR.!");
}

TEST_F(TextSearch, ANameOtherProgramsSendToIsNamedBeforeItChanges) {
  const TextQuery query{"door", false};
  const std::vector<TextMatch> found = FindText(*document, query);
  // "@door" on board 2 is sent to by the guards; "@DOOR" on board 3 by nobody.
  EXPECT_EQ(SentNamesChanged(*document, query, "gate", found), std::vector<std::string>{"@door"});
  // Replacing "door" by itself leaves "@door" as it was, so no sender loses its target.
  EXPECT_TRUE(SentNamesChanged(*document, query, "door", found).empty());
  EXPECT_TRUE(SentNamesChanged(*document, {"The", false}, "A", FindText(*document, {"The", false}))
                  .empty());
}

}  // namespace
}  // namespace tessaly::editing
