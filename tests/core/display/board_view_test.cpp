// Board drawing: the glyph rules, the draw cache, new game.
#include <gtest/gtest.h>

#include "display/board_view.h"
#include "format/catalogue.h"
#include "pixels/screen.h"
#include "support/board_setup.h"
#include "support/play_world.h"
#include "support/screen_probe.h"

namespace tessaly {
namespace {

using testing::CellIs;
using testing::LoadBlankBoard;
using testing::PutCreature;
using testing::PutTile;

class BoardViewTest : public ::testing::Test {
 protected:
  Game& game() { return *t.game; }
  // Tile (x, y) shows the glyph in these colours in FrameAll.
  bool Shows(int x, int y, std::uint8_t glyph, std::uint8_t fore, std::uint8_t back) {
    return testing::CellMatchesGlyph(game().screen, game().screen.FrameAll, x - 1, y - 1, glyph,
                                     fore, back);
  }
  // Paints a cell with a colour no tile uses, to see whether the redraw repaints it.
  void Smudge(int x, int y) { DrawCell(game().screen, 219, x - 1, y - 1, 13, 0, false); }
  bool Smudged(int x, int y) { return CellIs(game().screen.FrameAll, x - 1, y - 1, 13); }
  testing::TestGame t;
};

TEST_F(BoardViewTest, LineGlyphsFollowTheirLineNeighbours) {
  const std::uint8_t expected[16] = {249, 181, 198, 205, 208, 188, 200, 202,
                                     210, 187, 201, 203, 186, 185, 204, 206};
  for (int sides = 0; sides < 16; ++sides) {
    LoadBlankBoard(game(), 2);
    PutTile(game(), 2, 30, 12, kLine, 0x0F);
    if (sides & 1) PutTile(game(), 2, 29, 12, kLine, 0x0F);
    if (sides & 2) PutTile(game(), 2, 31, 12, kLine, 0x0F);
    if (sides & 4) PutTile(game(), 2, 30, 11, kLine, 0x0F);
    if (sides & 8) PutTile(game(), 2, 30, 13, kLine, 0x0F);
    game().state.CurrentBoard = 1;  // so that every cell is drawn
    RedrawBoard(game(), 2);
    EXPECT_TRUE(Shows(30, 12, expected[sides], 15, 0)) << "neighbours " << sides;
  }
}

TEST_F(BoardViewTest, LinesJoinTheRingAroundThePlayArea) {
  LoadBlankBoard(game(), 2);
  const struct {
    int x, y;
    std::uint8_t glyph;
  } cases[] = {{1, 12, 181},  {60, 12, 198}, {30, 1, 208},
               {30, 25, 210}, {1, 1, 188},   {60, 25, 201}};
  for (const auto& c : cases) PutTile(game(), 2, c.x, c.y, kLine, 0x0E);
  RedrawBoard(game(), 2);
  for (const auto& c : cases) EXPECT_TRUE(Shows(c.x, c.y, c.glyph, 14, 0)) << c.x << "," << c.y;
}

TEST_F(BoardViewTest, TextTilesShowTheirColourByteAsTheGlyph) {
  LoadBlankBoard(game(), 2);
  PutTile(game(), 2, 5, 5, kWhiteText, 72);
  PutTile(game(), 2, 6, 5, kBlueText, 'a');
  PutTile(game(), 2, 7, 5, 52, 219);  // yellow text: brown background
  RedrawBoard(game(), 2);
  EXPECT_TRUE(Shows(5, 5, 'H', 15, 0));
  EXPECT_TRUE(Shows(6, 5, 'a', 15, 1));
  EXPECT_TRUE(Shows(7, 5, 219, 15, 6));
  EXPECT_TRUE(
      testing::CellMatchesGlyph(game().screen, game().screen.FrameBlinkOff, 4, 4, 'H', 15, 0));
}

TEST_F(BoardViewTest, CreatureGlyphsComeFromTheirSlots) {
  LoadBlankBoard(game(), 2);
  PutCreature(game(), 2, 2, kDuplicator, 10, 3).P1 = 4;
  PutTile(game(), 2, 11, 3, kDuplicator, 0x0F);  // no creature: default glyph
  Creature& transporter = PutCreature(game(), 2, 3, kTransporter, 12, 3);
  transporter.Xstep = 1;
  transporter.Pointer = 1;
  PutTile(game(), 2, 13, 3, kTransporter, 0x0F);
  PutCreature(game(), 2, 4, kObject, 14, 3).P1 = 1;
  PutTile(game(), 2, 15, 3, kObject, 0x0F);
  Creature& stuck = PutCreature(game(), 2, 5, kTransporter, 16, 3);
  stuck.Ystep = -1;
  stuck.Pointer = 2;
  for (int x = 10; x <= 16; ++x) game().board(2).ColorGrid(x, 3) = 0x0F;
  RedrawBoard(game(), 2);
  EXPECT_TRUE(Shows(10, 3, 'o', 15, 0));
  EXPECT_TRUE(Shows(11, 3, 46, 15, 0));
  EXPECT_TRUE(Shows(12, 3, ')', 15, 0));
  EXPECT_TRUE(Shows(13, 3, 254, 15, 0));
  EXPECT_TRUE(Shows(14, 3, 1, 15, 0));
  EXPECT_TRUE(Shows(15, 3, 32, 15, 0));
  EXPECT_TRUE(Shows(16, 3, '~', 15, 0));
}

TEST_F(BoardViewTest, EmptyTilesAreBlackAndBrightBackgroundsBlink) {
  LoadBlankBoard(game(), 2);
  PutTile(game(), 2, 1, 1, kEmpty, 0x4E);
  PutTile(game(), 2, 2, 1, kGem, 0x9E);
  RedrawBoard(game(), 2);
  EXPECT_TRUE(CellIs(game().screen.FrameAll, 0, 0, 0));
  EXPECT_TRUE(Shows(2, 1, 4, 14, 1));
  EXPECT_TRUE(CellIs(game().screen.FrameBlinkOff, 1, 0, 1));
}

TEST_F(BoardViewTest, PlayerIsHiddenOnTheTitleAndShownAfterNewGame) {
  RedrawBoard(game(), 1);
  EXPECT_TRUE(CellIs(game().screen.FrameAll, 29, 11, 0));
  // The start board is the board already shown: its cache alone would keep the player
  // hidden, since element and colour did not change.
  NewGame(game());
  EXPECT_TRUE(Shows(30, 12, 2, 15, 1));  // colour 31: white on blue
}

TEST_F(BoardViewTest, PlayerIsHiddenAgainWhenTheTitleReturnsOnTheBoardShown) {
  // Play ends on board 1 with the player where the title board has it: element and
  // colour are as cached, yet the title must not show the player.
  t.Play();
  RedrawBoard(game(), 1);
  ASSERT_TRUE(Shows(30, 12, 2, 15, 1));
  game().state.Mode = kModeTitle;
  RedrawBoard(game(), 1);
  EXPECT_TRUE(CellIs(game().screen.FrameAll, 29, 11, 0));
}

TEST_F(BoardViewTest, PausedPlayerAlternatesWithWhatLiesBeneath) {
  t.Play();
  t.player().UnderID = kForest;
  t.player().UnderColor = 0x02;
  game().state.Running = false;
  game().state.PlayerBlink = false;
  game().DrawnElement.Fill(255);
  RedrawBoard(game(), 1);
  EXPECT_TRUE(Shows(30, 12, 176, 2, 0));
  game().state.PlayerBlink = true;
  MarkTile(game(), 1, 30, 12);
  RedrawBoard(game(), 1);
  EXPECT_TRUE(Shows(30, 12, 2, 15, 1));
}

TEST_F(BoardViewTest, UnchangedCellsAreNotDrawnAgainUntilMarked) {
  PutTile(game(), 1, 5, 5, kSolid, 0x0E);
  PutCreature(game(), 1, 2, kObject, 6, 5).P1 = 'A';
  game().board(1).ColorGrid(6, 5) = 0x0E;
  RedrawBoard(game(), 1);
  Smudge(5, 5);
  Smudge(6, 5);
  Smudge(7, 5);
  RedrawBoard(game(), 1);
  EXPECT_TRUE(Smudged(5, 5) && Smudged(6, 5) && Smudged(7, 5));
  MarkTile(game(), 1, 5, 5);  // solid walls never change their look: no effect
  MarkTile(game(), 1, 6, 5);
  game().board(1).ColorGrid(7, 5) = 0x10;  // a new colour is a change
  RedrawBoard(game(), 1);
  EXPECT_TRUE(Smudged(5, 5));
  EXPECT_TRUE(Shows(6, 5, 'A', 14, 0));
  EXPECT_FALSE(Smudged(7, 5));
  EXPECT_EQ(game().DrawnColor(7, 5), 0x10);
}

TEST_F(BoardViewTest, AnotherBoardIsDrawnWhole) {
  RedrawBoard(game(), 1);
  LoadBlankBoard(game(), 2);
  Smudge(40, 20);
  RedrawBoard(game(), 2);
  EXPECT_FALSE(Smudged(40, 20));
  EXPECT_EQ(game().state.CurrentBoard, 2);
}

TEST_F(BoardViewTest, TheScrollWindowLeavesAHole) {
  RedrawBoard(game(), 1);
  game().DrawnElement.Fill(255);
  game().state.ScrollOpen = true;
  for (auto [x, y] : {std::pair{6, 4}, {54, 22}, {55, 4}, {6, 23}, {5, 4}}) Smudge(x, y);
  RedrawBoard(game(), 1);
  EXPECT_TRUE(Smudged(6, 4));
  EXPECT_TRUE(Smudged(54, 22));
  EXPECT_EQ(game().DrawnElement(6, 4), 255);
  EXPECT_FALSE(Smudged(55, 4));
  EXPECT_FALSE(Smudged(6, 23));
  EXPECT_FALSE(Smudged(5, 4));
}

TEST_F(BoardViewTest, ATileNamingADeadSlotIsSkippedAloneThePassGoesOn) {
  LoadBlankBoard(game(), 2);
  PutCreature(game(), 2, 2, kLion, 10, 10).Dead = true;
  PutTile(game(), 2, 10, 11, kGem, 0x0B);  // next in the pass
  PutTile(game(), 2, 11, 1, kGem, 0x0B);
  Smudge(10, 10);
  RedrawBoard(game(), 2);
  EXPECT_TRUE(Smudged(10, 10));
  EXPECT_TRUE(Shows(10, 11, 4, 11, 0));
  EXPECT_TRUE(Shows(11, 1, 4, 11, 0));
}

TEST_F(BoardViewTest, BoardsWithoutAnOffsetOnlyHideTheTitlePicture) {
  RedrawBoard(game(), 1);
  const long presents = t.platform.presents;
  for (int b : {0, 7, 101, -3}) {
    t.platform.titlePictureHidden = false;
    RedrawBoard(game(), b);
    EXPECT_TRUE(t.platform.titlePictureHidden) << b;
    EXPECT_EQ(game().state.CurrentBoard, 1) << b;
  }
  EXPECT_EQ(t.platform.presents, presents);
}

TEST_F(BoardViewTest, RedrawDrawsTheStatusLineAndPresentsThePhase) {
  PutTile(game(), 1, 5, 5, kGem, 0x9E);  // a blinking tile, so that the buffers differ
  game().loop.BlinkPhase = true;
  RedrawBoard(game(), 1);
  EXPECT_TRUE(CellIs(game().screen.FrameAll, 0, 25, 1));
  ASSERT_NE(game().screen.FrameAll, game().screen.FrameBlinkOff);
  EXPECT_EQ(&t.platform.LastFrame(), &game().screen.FrameBlinkOff);
  game().loop.BlinkPhase = false;
  RedrawBoard(game(), 1);
  EXPECT_EQ(&t.platform.LastFrame(), &game().screen.FrameAll);
}

TEST_F(BoardViewTest, NewGameEntersTheStartBoardWithFreshCounters) {
  LoadBlankBoard(game(), 4);
  PutCreature(game(), 4, 1, kPlayer, 3, 3);
  PutTile(game(), 4, 3, 3, kPlayer, 0x1F);
  game().header.StartBoard = 3;
  game().state.hints.gem = true;
  GameState& st = game().state;
  st.gems = st.ammo = st.score = st.torches = 5;
  st.Keys.fill(true);
  st.health = 3;
  st.ScrollOpen = true;
  st.WorldFlags[0] = "KEPT";
  game().music.MusicString = "cde";
  NewGame(game());
  EXPECT_EQ(st.CurrentBoard, 4);
  EXPECT_EQ(st.Mode, kModePlaying);
  EXPECT_EQ(st.health, 100);
  EXPECT_EQ(st.gems + st.ammo + st.score + st.torches, 0);
  EXPECT_EQ(st.Keys, (std::array<bool, 8>{}));
  EXPECT_FALSE(st.ScrollOpen);
  EXPECT_EQ(st.WorldFlags[0], "KEPT");
  EXPECT_TRUE(st.hints.gem);
  EXPECT_TRUE(game().music.MusicString.empty());
  EXPECT_TRUE(Shows(3, 3, 2, 15, 1));
  EXPECT_EQ(t.Sounds(), std::vector<int>{'p'});
}

// A start board the file does not hold (board 3 of a file that ends after board 2 has no
// bytes) gives way to the first board after the title, or to the title itself.
TEST_F(BoardViewTest, NewGameOnAStartBoardThatIsNotThereStartsOnTheFirstBoardThatIs) {
  const struct {
    int boards;
    int storedStart;
    int entered;
  } cases[] = {{2, 2, 2}, {2, 199, 2}, {2, -5, 2}, {1, 1, 1}, {3, 2, 3}};
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.boards << " boards, start " << c.storedStart);
    testing::FixtureWorld world;
    world.header.StartBoard = c.storedStart;
    for (int b = 1; b <= c.boards; ++b) world.AddBoard("Board " + std::to_string(b));
    testing::TestGame fresh;
    ASSERT_FALSE(testing::LoadFixtureWorld(fresh, world).empty());
    NewGame(*fresh.game);
    EXPECT_EQ(fresh.game->state.CurrentBoard, c.entered);
    EXPECT_EQ(fresh.game->state.Mode, kModePlaying);
    EXPECT_EQ(fresh.game->current().BoardName, "Board " + std::to_string(c.entered));
  }
}

TEST_F(BoardViewTest, FirstFreeSlotFindsTheLowestDeadSlot) {
  for (int s = 2; s <= kSlotCount; ++s) game().creature(1, s).Dead = false;
  EXPECT_EQ(FirstFreeSlot(game()), 0);
  game().creature(1, 200).Dead = true;
  game().creature(1, 17).Dead = true;
  EXPECT_EQ(FirstFreeSlot(game()), 17);
}

TEST_F(BoardViewTest, ClearPlayAreaBlanksTheBoardRowsAndKeepsTheStatusLine) {
  RedrawBoard(game(), 1);
  DrawText(game().screen, "XXXX", 0, 1, 15, 4);
  ClearPlayArea(game());
  for (int row = 0; row < 25; row += 6) EXPECT_TRUE(CellIs(game().screen.FrameBlinkOff, 1, row, 0));
  EXPECT_TRUE(CellIs(game().screen.FrameAll, 0, 0, 0));
  EXPECT_TRUE(CellIs(game().screen.FrameAll, 0, 25, 1));
  EXPECT_EQ(game().DrawnElement(1, 1), 255);
  EXPECT_EQ(game().DrawnElement(60, 25), 255);
}

}  // namespace
}  // namespace tessaly
