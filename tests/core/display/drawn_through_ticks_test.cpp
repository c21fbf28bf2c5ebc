// What the screen shows over several game ticks: the message line counting down in its
// colours and giving way to the tiles, a shorter message over a longer one, and the paused
// player blinking against what lies beneath it.
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "display/status_line.h"
#include "format/catalogue.h"
#include "play/game_tick.h"
#include "support/board_setup.h"
#include "support/screen_probe.h"

namespace tessaly::testing {
namespace {

constexpr int kMessageRow = 24;  // the screen row of board row 25
constexpr std::uint8_t kWallColour = 0x0E;

// A running game whose bottom board row is a row of yellow walls, drawn once.
class MessageLineTicks : public ::testing::Test {
 protected:
  MessageLineTicks() : game(*t.game) {
    t.Play();
    for (int x = 1; x <= kPlayWidth; ++x) PutTile(game, 1, x, 25, kNormal, kWallColour);
    GameTick(game);
  }
  bool ShowsWall(int column) const {
    return CellMatchesGlyph(game.screen, game.screen.FrameAll, column, kMessageRow,
                            GlyphOf[kNormal], kWallColour, 0);
  }
  bool Shows(int column, std::string_view text, std::uint8_t colour) const {
    for (std::size_t i = 0; i < text.size(); ++i)
      if (!CellMatchesGlyph(game.screen, game.screen.FrameAll, column + static_cast<int>(i),
                            kMessageRow, static_cast<std::uint8_t>(text[i]), colour, 0))
        return false;
    return true;
  }
  // Every cell of the row outside [first, last] shows its wall.
  bool WallsOutside(int first, int last) const {
    for (int column = 0; column < kPlayWidth; ++column)
      if ((column < first || column > last) && !ShowsWall(column)) return false;
    return true;
  }

  TestGame t;
  Game& game;
};

TEST_F(MessageLineTicks, CountsDownInItsColoursAndThenTheTilesShowAgain) {
  ShowMessage(game, "Ouch!", 10);
  const std::uint8_t colours[] = {10, 9, 15, 14, 13, 12, 11, 10, 9, 15};
  for (int tick = 0; tick < 10; ++tick) {
    SCOPED_TRACE(tick + 1);
    GameTick(game);
    EXPECT_TRUE(Shows(27, " Ouch! ", colours[tick]));
    EXPECT_TRUE(WallsOutside(27, 33));
    EXPECT_EQ(int{game.current().MessageTime}, 9 - tick);
  }
  GameTick(game);
  EXPECT_TRUE(WallsOutside(-1, -1)) << "gone on the eleventh tick";
}

TEST_F(MessageLineTicks, AShorterMessageLeavesNothingOfTheLongerOne) {
  ShowMessage(game, "A much longer message", 10);  // columns 19 to 41
  GameTick(game);
  ASSERT_TRUE(Shows(19, " A much longer message ", 10));
  ShowMessage(game, "Hi", 10);
  GameTick(game);
  EXPECT_TRUE(Shows(29, " Hi ", 10));
  EXPECT_TRUE(WallsOutside(29, 32));
  EXPECT_EQ(game.current().Message, "Hi");
}

// Paused, the player's cell alternates every third tick between the player and the forest
// it stands on; each tick of the pause redraws it.
TEST(PausedPlayer, BlinksAgainstWhatLiesBeneathEveryThirdTick) {
  TestGame t;
  t.Play();
  Game& game = *t.game;
  game.state.Running = false;
  t.player().UnderID = kForest;
  t.player().UnderColor = 0x02;
  std::string seen;
  for (int tick = 0; tick < 10; ++tick) {
    GameTick(game);
    const Frame& frame = game.screen.FrameAll;
    if (CellMatchesGlyph(game.screen, frame, 29, 11, 2, 15, 1))
      seen += 'P';
    else if (CellMatchesGlyph(game.screen, frame, 29, 11, GlyphOf[kForest], 2, 0))
      seen += 'f';
    else
      seen += '?';
  }
  EXPECT_EQ(seen, "PPPfffPPPf");
  EXPECT_FALSE(game.state.Running);
}

}  // namespace
}  // namespace tessaly::testing
