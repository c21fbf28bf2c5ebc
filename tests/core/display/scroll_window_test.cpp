// The scroll window: what it draws, how it scrolls, and the choice it sends on closing.
#include "display/scroll_window.h"

#include <gtest/gtest.h>

#include <string>

#include "format/catalogue.h"
#include "play/game_tick.h"
#include "script/interpreter.h"
#include "state/keyboard.h"
#include "support/board_setup.h"
#include "support/program_text.h"
#include "support/screen_probe.h"

namespace tessaly::testing {
namespace {

// Lines "line 0", "line 1", ... joined by carriage returns.
std::string Numbered(int count, const char* prefix = "line ") {
  std::string text;
  for (int i = 0; i < count; ++i) text += (i ? "\r" : "") + (prefix + std::to_string(i));
  return text;
}

// A game in play with an object in slot 2 of board 1 that owns the windows. A choice reaches the
// owner as a label, so the tests read its Pointer to see which label was sent, if any. Pointer 0
// means it still rests on its first "#end".
class ScrollWindowTest : public ::testing::Test {
 protected:
  ScrollWindowTest() : game(*t.game) {
    t.Play();
    Creature& owner = PutCreature(game, 1, 2, kObject, 5, 20);
    owner.Name = "Sage";
    // Offsets: ":yes" 5, ":no" 15 and the "#end" after it 19, ":goon" 24 and its "#end" 30.
    owner.Code = Program("#end\n:yes\n#end\n:no\n#end\n:goon\n#end");
    game.board(1).CreatureCount = 2;
  }
  // The owner is set before the window is drawn because the title comes from its name. Slot and
  // board are both needed, since the same slot on another board holds a different creature.
  void Open(const std::string& text) {
    game.scroll.ScrollOwner = 2;
    game.scroll.scrollOwnerBoard = 1;
    ShowTextWindow(game, Program(text), 0);
  }
  bool Shows(int column, int row, std::uint8_t glyph, std::uint8_t fg, std::uint8_t bg) {
    return CellMatchesGlyph(game.screen, game.screen.FrameAll, column, row, glyph, fg, bg);
  }
  // The characters drawn in yellow or white on blue from `column` on, as a string.
  std::string RowText(int row, int column, int count, std::uint8_t fg) {
    std::string seen;
    for (int c = column; c < column + count; ++c) {
      bool found = false;
      for (int g = 32; g < 256 && !found; ++g) {
        if (Shows(c, row, static_cast<std::uint8_t>(g), fg, 1)) {
          seen += static_cast<char>(g);
          found = true;
        }
      }
      if (!found) seen += '?';
    }
    return seen;
  }
  // The key goes through a full game tick, so creatures can act in the same call, which the tests
  // of sent choices depend on.
  void Press(int key) { TickWith(game, {key}); }

  TestGame t;
  Game& game;
};

TEST_F(ScrollWindowTest, OpeningDrawsTheFrameTitleAndFirstLineAtTheMiddleRow) {
  Open("First\nSecond");
  EXPECT_TRUE(game.state.ScrollOpen);
  const struct {
    int column, row, glyph;
  } frame[] = {
      {6, 3, 198},  {7, 3, 209},   {30, 3, 205},  {52, 3, 209},  {53, 3, 181}, {7, 4, 179},
      {52, 4, 179}, {7, 5, 198},   {8, 5, 205},   {52, 5, 181},  {7, 20, 179}, {6, 21, 198},
      {7, 21, 207}, {51, 21, 205}, {52, 21, 207}, {53, 21, 181},
  };
  for (const auto& f : frame) {
    EXPECT_TRUE(Shows(f.column, f.row, static_cast<std::uint8_t>(f.glyph), 15, 0))
        << f.column << "," << f.row;
  }
  EXPECT_TRUE(CellIs(game.screen.FrameAll, 6, 10, 0)) << "blank beside the frame";
  EXPECT_TRUE(CellIs(game.screen.FrameAll, 53, 4, 0));
  // "Sage" is four long: Int(30 - 2 + 0.5) = 28.
  EXPECT_EQ(RowText(4, 28, 4, 14), "Sage");
  EXPECT_TRUE(CellIs(game.screen.FrameAll, 27, 4, 1));
  EXPECT_EQ(RowText(12, 9, 5, 14), "First");
  EXPECT_EQ(RowText(13, 9, 6, 14), "Second");
  EXPECT_TRUE(CellIs(game.screen.FrameAll, 8, 13, 1));
  EXPECT_TRUE(Shows(8, 12, 175, 12, 1));
  EXPECT_TRUE(Shows(51, 12, 174, 12, 1));
  // Dotted lines above the first line and below the last.
  for (int row : {11, 14}) {
    EXPECT_TRUE(Shows(10, row, 249, 14, 1)) << row;
    EXPECT_TRUE(Shows(50, row, 249, 14, 1)) << row;
    EXPECT_TRUE(CellIs(game.screen.FrameAll, 11, row, 1)) << row;
  }
  EXPECT_TRUE(CellIs(game.screen.FrameAll, 10, 15, 1));
  // This counts the line ends met, not the lines, so for a text read to its end it is also the
  // index of the last line.
  EXPECT_EQ(game.scroll.ScrollLineCount, 1);
  EXPECT_EQ(game.DrawnElement(6, 3), 255) << "the board under the window is redrawn later";
  EXPECT_EQ(game.DrawnElement(54, 22), 255);
}

TEST_F(ScrollWindowTest, LinesAboveTheTextAreaAreReadButNotDrawnAndReadingStopsAtRow21) {
  Open(Numbered(40));
  EXPECT_EQ(game.scroll.ScrollLineCount, 9) << "line ends met from row 12 to row 21";
  EXPECT_EQ(RowText(20, 9, 6, 14), "line 8");
  EXPECT_TRUE(Shows(7, 21, 207, 15, 0)) << "the bottom of the frame stays";

  ShowTextWindow(game, "", 9);
  EXPECT_EQ(game.scroll.ScrollCurrent, 9);
  EXPECT_EQ(RowText(12, 9, 6, 14), "line 9");
  EXPECT_EQ(RowText(6, 9, 6, 14), "line 3");
  EXPECT_TRUE(Shows(7, 5, 198, 15, 0)) << "line 2 would be on row 5: not drawn";
  EXPECT_TRUE(CellIs(game.screen.FrameAll, 10, 6, 1) == false);
  EXPECT_EQ(game.scroll.ScrollLineCount, 18);
}

TEST_F(ScrollWindowTest, ArrowsScrollWithinTheText) {
  Open(Numbered(4));
  Press(kKeyUp);
  EXPECT_EQ(game.scroll.ScrollCurrent, 0) << "nothing above the first line";
  // Four lines hold three line ends, so the last three of these six presses must change nothing.
  for (int i = 0; i < 6; ++i) Press(kKeyDown);
  EXPECT_EQ(game.scroll.ScrollCurrent, 3) << "the last line is as far as it goes";
  EXPECT_EQ(RowText(12, 9, 6, 14), "line 3");
  EXPECT_TRUE(Shows(10, 8, 249, 14, 1)) << "dotted line above the first line, on row 8";
  EXPECT_TRUE(Shows(10, 13, 249, 14, 1));
  Press(kKeyUp);
  EXPECT_EQ(game.scroll.ScrollCurrent, 2);
  EXPECT_TRUE(game.state.ScrollOpen);
}

TEST_F(ScrollWindowTest, CentredAndChoiceLines) {
  // '$' and '!' are markers at the start of a line only. The third line has both further in and
  // must show them as text.
  Open("$Hi\n!yes;Yes please\nplain $ and ! stay text\n$" + std::string(50, 'w'));
  // "$Hi": two characters, column 29 - 1 = 28, drawn from 29 in white.
  EXPECT_EQ(RowText(12, 29, 2, 15), "Hi");
  EXPECT_TRUE(Shows(10, 13, 16, 13, 1)) << "choice marker";
  EXPECT_EQ(RowText(13, 12, 10, 15), "Yes please");
  EXPECT_EQ(RowText(14, 9, 23, 14), "plain $ and ! stay text");
  // Too long to centre: from the left edge of the text area, cut at its right edge.
  EXPECT_EQ(RowText(15, 8, 44, 15), std::string(44, 'w'));
  EXPECT_TRUE(Shows(52, 15, 179, 15, 0));
  EXPECT_EQ(game.scroll.ScrollText[1].label, "yes");
  EXPECT_EQ(game.scroll.ScrollText[1].text, "Yesplease") << "stored without blanks";
  EXPECT_EQ(game.scroll.ScrollLineNo[1], 1);
}

TEST_F(ScrollWindowTest, LongLinesAndTitlesStayInsideTheFrame) {
  game.creature(1, 2).Name = std::string(70, 'T');
  Open("top\n" + std::string(60, 'x') + "\n!yes;" + std::string(60, 'y'));
  // The title starts at column 8, plain text at 9 and the text of a choice at 12. Each is cut
  // after column 51, which leaves 44, 43 and 40 characters.
  EXPECT_EQ(RowText(4, 8, 44, 14), std::string(44, 'T'));
  EXPECT_EQ(RowText(13, 9, 43, 14), std::string(43, 'x'));
  EXPECT_EQ(RowText(14, 12, 40, 15), std::string(40, 'y'));
  for (int row : {4, 13, 14}) EXPECT_TRUE(Shows(52, row, 179, 15, 0)) << row;
  EXPECT_TRUE(Shows(51, 12, 174, 12, 1));
}

TEST_F(ScrollWindowTest, AChoiceAtTheMiddleRowChangesTheTitle) {
  Open("Pick one\n!yes;Yes\n!no;No");
  EXPECT_EQ(game.scroll.ScrollTitle, "Sage");
  Press(kKeyDown);
  EXPECT_EQ(game.scroll.ScrollTitle, "\xAEPress ENTER to select this\xAF");
  Press(kKeyDown);
  // Only the title misses such a choice. ENTER still sends it, as the "go on" case further down
  // shows with a choice that ends its text.
  EXPECT_EQ(game.scroll.ScrollTitle, "Sage") << "the last choice has no line break after it";
}

TEST_F(ScrollWindowTest, EnterAndEscapeBothSendTheChoiceAtTheMiddleRow) {
  const struct {
    int key;
    std::int16_t mode;
  } cases[] = {
      {kKeyEnter, kModePlaying},
      {kKeyEscape, kModePlaying},
      // Escape closing the window on the title does not also end the program.
      {kKeyEscape, kModeTitle},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.key) + " in mode " + std::to_string(c.mode));
    Creature& owner = game.creature(1, 2);
    // The cases share one owner, so its position is reset each time. Cyclesleft is set to 5, and
    // the owner must still act in the tick of the key press.
    owner.Pointer = 0;
    owner.Cyclesleft = 5;
    game.state.Mode = c.mode;
    Open("Pick one\n!yes;Yes\n!no;No\nend");
    Press(kKeyDown);
    Press(kKeyDown);
    Press(c.key);
    EXPECT_FALSE(game.state.ScrollOpen);
    // The owner acts in the same tick and stops on the "#end" after ":no".
    EXPECT_EQ(owner.Pointer, 19);
    EXPECT_EQ(game.state.Mode, c.mode);
    EXPECT_FALSE(game.loop.quitRequested);
    // Closing must empty all the slots, or a later window could send a label left over from this
    // one.
    for (int i = 1; i <= 100; ++i) EXPECT_TRUE(game.scroll.ScrollText[i].label.empty());
  }
}

TEST_F(ScrollWindowTest, ChoicesWithoutTextOrLabelSendNothingAndBlanksLeaveLabels) {
  const struct {
    const char* text;
    int pointer;
  } cases[] = {
      {"x\n!yes;   ", 0},        // no visible text
      {"x\n!;Empty label", 0},   // no label
      {"x\n!go on;Go on", 30},   // "go on" is sent as ":goon"
      {"x\n!yes no choice", 0},  // no ";": not a choice
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    Creature& owner = game.creature(1, 2);
    owner.Pointer = 0;
    Open(c.text);
    Press(kKeyDown);
    Press(kKeyEnter);
    // Blanks are taken out of "go on" before it is sent, so ":goon" at offset 24 is found and the
    // owner stops on the "#end" at 30. In the other cases it stays at 0.
    EXPECT_EQ(owner.Pointer, c.pointer);
    game.state.Running = true;
  }
}

TEST_F(ScrollWindowTest, AnUnfinishedChoiceLeavesNothingForTheNext) {
  Open("x\n!yes\n!no;No");
  EXPECT_EQ(game.scroll.ScrollText[1].label, "no");
  EXPECT_EQ(game.scroll.ScrollLineNo[1], 2);
}

TEST_F(ScrollWindowTest, ChoicesPastTheHundredthAreIgnored) {
  std::string text;
  for (int i = 0; i < 120; ++i) text += (i ? "\n!c" : "!c") + std::to_string(i) + ";C";
  Open(text);
  game.scroll.ScrollLineCount = 200;
  ShowTextWindow(game, "", 110);
  EXPECT_EQ(game.scroll.ScrollText[1].label, "c0");
  EXPECT_EQ(game.scroll.ScrollText[100].label, "c99");
  EXPECT_EQ(game.scroll.ScrollLineNo[100], 99);
}

TEST_F(ScrollWindowTest, ShownLinesLeaveOutMarkersAndLabels) {
  // The fourth entry is empty because "!broken" has no ";", and the fifth is the empty line after
  // the final line break.
  EXPECT_EQ(ShownLines(Program("$Title\n!yes;Yes please\nplain!\n!broken\n")),
            (std::vector<std::string>{"Title", "Yes please", "plain!", "", ""}));
}

TEST_F(ScrollWindowTest, AScrollIsReadIntoTheWindowAndVanishes) {
  Creature& scroll = PutCreature(game, 1, 3, kScroll, 31, 12);
  scroll.Code = Program("Read me\n!yes;Yes");
  game.board(1).CreatureCount = 3;
  // The step to the right runs into the scroll at (31, 12), which opens the window. Once it is
  // closed, the player stands on that square.
  Press(kKeyRight);
  ASSERT_TRUE(game.state.ScrollOpen);
  EXPECT_EQ(game.scroll.ScrollTitle, "Scroll") << "the name a scroll is read under";
  EXPECT_EQ(game.scroll.ScrollOwner, 3);
  EXPECT_TRUE(scroll.Dead);
  Press(kKeyEnter);
  EXPECT_EQ(game.board(1).ElementGrid(31, 12), kPlayer);
}

TEST_F(ScrollWindowTest, TheLaterOfTwoWindowsInOneTickWins) {
  Creature& first = game.creature(1, 2);
  // Both creatures have a label ":a", so a choice sent to the wrong one would move it. "One" and
  // "Two" with their line ends take eight characters, which puts the first "#end" at 8.
  first.Code = Program("One\nTwo\n#end\n:a");
  first.Name = "First";
  Creature& second = PutCreature(game, 1, 3, kObject, 8, 20);
  second.Code = Program("@Second\nThree\n!a;Four\n#end\n:a\n#end");
  game.board(1).CreatureCount = 3;
  GameTick(game);
  EXPECT_EQ(game.scroll.ScrollTitle, "Second");
  // The "@Second" line names the creature and sets the title, and it is left out of the stored
  // text.
  EXPECT_EQ(game.scroll.ScrollStoredText, Program("Three\n!a;Four"));
  Press(kKeyDown);
  Press(kKeyEnter);
  EXPECT_EQ(first.Pointer, 8) << "first stays on its #end";
  EXPECT_EQ(second.Code.substr(static_cast<std::size_t>(second.Pointer)), "#end")
      << "second ran on from its label";
}

TEST_F(ScrollWindowTest, AWindowOpenedAsTheBoardChangesStaysAndAnswersItsOwner) {
  LoadBlankBoard(game, 2);
  PutCreature(game, 2, 1, kPlayer, 30, 12);
  // The stranger has the same slot number as the owner and also a ":yes" label. A choice addressed
  // by slot alone would move it.
  Creature& stranger = PutCreature(game, 2, 2, kObject, 40, 5);
  stranger.Code = Program("#end\n:yes");
  Creature& owner = game.creature(1, 2);
  owner.Code = Program("Hello\n!yes;Yes\n#end\n:yes");
  // The owner's text opens the window in the same tick that changes the board, so the new board is
  // drawn while the window is already open.
  game.state.PendingBoard = 2;
  GameTick(game);
  ASSERT_EQ(game.state.CurrentBoard, 2);
  ASSERT_TRUE(game.state.ScrollOpen);
  EXPECT_TRUE(Shows(6, 3, 198, 15, 0)) << "drawn again over the new board";
  EXPECT_EQ(RowText(12, 9, 5, 14), "Hello");
  EXPECT_EQ(game.scroll.ScrollTitle, "Sage");
  Press(kKeyDown);
  Press(kKeyEnter);
  EXPECT_EQ(stranger.Pointer, 0) << "the same slot on the new board hears nothing";
  // The owner's board is no longer the current one, so its Pointer is set to the label but its
  // program does not run on from there.
  EXPECT_EQ(owner.Code.substr(static_cast<std::size_t>(owner.Pointer)), ":yes");
}

}  // namespace
}  // namespace tessaly::testing
