// The message line: placement, the colour cycle and the erasure.
#include <gtest/gtest.h>

#include "display/board_view.h"
#include "display/status_line.h"
#include "pixels/screen.h"
#include "support/board_setup.h"
#include "support/screen_probe.h"

namespace tessaly {
namespace {

using testing::CellIs;
using testing::CellMatchesGlyph;

// Screen cells in these tests count rows from 0, so Shows looks at row 24, while DrawText and
// DrawnElement call the same row 25.
class MessageLineTest : public ::testing::Test {
 protected:
  bool Shows(int column, std::string_view text, std::uint8_t fore) const {
    const Screen& s = t.game->screen;
    for (std::size_t i = 0; i < text.size(); ++i)
      if (!CellMatchesGlyph(s, s.FrameAll, column + static_cast<int>(i), 24,
                            static_cast<std::uint8_t>(text[i]), fore, 0))
        return false;
    return true;
  }
  Board& board() { return t.game->current(); }
  testing::TestGame t;
};

TEST_F(MessageLineTest, OuchIsCentredWithABlankEachSide) {
  // The row is filled with '#' first, so the test can tell a cell the message drew from one it
  // left alone. " Ouch! " is seven characters in columns 27 to 33, so 26 and 34 must still hold
  // '#'.
  DrawText(t.game->screen, std::string(60, '#'), 0, 25, 7, 2);
  ShowMessage(*t.game, "Ouch!", 10);
  StepMessageLine(*t.game);
  EXPECT_TRUE(Shows(27, " Ouch! ", 10));
  EXPECT_TRUE(CellMatchesGlyph(t.game->screen, t.game->screen.FrameAll, 26, 24, '#', 7, 2));
  EXPECT_TRUE(CellMatchesGlyph(t.game->screen, t.game->screen.FrameAll, 34, 24, '#', 7, 2));
}

TEST_F(MessageLineTest, TenTicksCycleTheColoursThenTheRowIsMarked) {
  ShowMessage(*t.game, "Ouch!", 10);
  // The colour drops by one each tick and wraps from 9 to 15, so the cycle has seven colours and
  // the eighth tick is back at 10.
  const std::uint8_t colours[] = {10, 9, 15, 14, 13, 12, 11, 10, 9, 15};
  for (int tick = 0; tick < 10; ++tick) {
    // Clearing the marks before each step means a 255 found afterwards was written by that step.
    // It may appear on the last tick alone, when the time runs out.
    for (int x = 1; x <= 60; ++x) t.game->DrawnElement(x, 25) = 0;  // as if redrawn
    StepMessageLine(*t.game);
    EXPECT_TRUE(Shows(27, " Ouch! ", colours[tick])) << "tick " << tick;
    const bool last = tick == 9;
    EXPECT_EQ(t.game->DrawnElement(1, 25) == 255, last) << "tick " << tick;
  }
  EXPECT_EQ(board().MessageTime, 0);
  // The eleventh tick draws nothing.
  DrawText(t.game->screen, "       ", 27, 25, 0, 0);
  // Column 28 held the 'O' and has just been blanked, so a step that still drew would show there.
  StepMessageLine(*t.game);
  EXPECT_TRUE(CellIs(t.game->screen.FrameAll, 28, 24, 0));
}

TEST_F(MessageLineTest, TheNextRedrawReplacesAnExpiredMessageByTheTiles) {
  t.game->state.Mode = kModePlaying;
  RedrawBoard(*t.game, 1);
  ShowMessage(*t.game, "Hi", 1);
  // With a time of 1, this single step both draws the text and marks the row, so the next
  // RedrawBoard paints the tiles back.
  StepMessageLine(*t.game);
  EXPECT_TRUE(Shows(29, " Hi ", 10));
  RedrawBoard(*t.game, 1);
  for (int column = 27; column <= 32; ++column)
    EXPECT_TRUE(CellIs(t.game->screen.FrameAll, column, 24, 0)) << column;  // empty tiles
}

TEST_F(MessageLineTest, ANewMessageRestartsTheColourAndReplacesTheText) {
  ShowMessage(*t.game, "First message", 10);
  StepMessageLine(*t.game);
  // Two steps have moved the colour on from 10, so finding 10 again below proves a restart.
  StepMessageLine(*t.game);
  ShowMessage(*t.game, "Ouch!", 5);
  EXPECT_EQ(board().MessageColor, 10);
  EXPECT_EQ(board().MessageTime, 5);
  // The first message is wider than " Ouch! ", so the row is marked at once to have its leftover
  // ends redrawn as tiles.
  EXPECT_EQ(t.game->DrawnElement(60, 25), 255);
  StepMessageLine(*t.game);
  EXPECT_TRUE(Shows(27, " Ouch! ", 10));
}

TEST_F(MessageLineTest, AnEmptyTextLeavesTheMessageAlone) {
  ShowMessage(*t.game, "Kept", 4);
  ShowMessage(*t.game, "", 9);
  EXPECT_EQ(board().Message, "Kept");
  EXPECT_EQ(board().MessageTime, 4);
}

TEST_F(MessageLineTest, TrailingBlanksAreDroppedButTheLengthCentres) {
  ShowMessage(*t.game, "Hi    ", 3);  // length 6: column 27
  StepMessageLine(*t.game);
  // Four characters from column 27 end at column 30, so 31 must stay untouched.
  EXPECT_TRUE(Shows(27, " Hi ", 10));
  EXPECT_TRUE(CellIs(t.game->screen.FrameAll, 31, 24, 0));
}

TEST_F(MessageLineTest, LongMessagesStartAtTheLeftEdgeAndAreCut) {
  const std::string text = std::string(30, 'a') + std::string(40, 'b');
  ShowMessage(*t.game, text, 3);
  StepMessageLine(*t.game);
  // The leading blank and 59 characters fill the 60 columns: 30 of 'a' and 29 of 'b'. Two letters
  // make a cut at the wrong end visible.
  EXPECT_TRUE(Shows(0, " " + text.substr(0, 59), 10));
  EXPECT_TRUE(CellIs(t.game->screen.FrameAll, 0, 25, 0));  // nothing spilled below
}

TEST_F(MessageLineTest, AMessageWhoseLengthByteWrapsStillStartsAtTheLeftEdge) {
  // 300 characters keep a length byte of 44, which alone would centre the text.
  const std::string text = "x" + std::string(299, 'y');
  ShowMessage(*t.game, text, 3);
  // The length byte keeps 300 - 256 = 44, so the choice of the left edge cannot rest on that byte.
  ASSERT_EQ(board().MessageLength, 44);
  StepMessageLine(*t.game);
  EXPECT_TRUE(Shows(0, " " + text.substr(0, 59), 10));
}

}  // namespace
}  // namespace tessaly
