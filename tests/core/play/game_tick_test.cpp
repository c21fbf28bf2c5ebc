/*
 * Runs single ticks on small hand-built boards and checks what each tick leaves behind: whose turn
 * came, which tiles and map entries changed, which sounds and message boxes went out. Most tests
 * start a TestGame, call Play, set the state they need by hand and call GameTick, so the setup has
 * to follow Play and precede the tick. Creature turns are made visible by Witness and counted by
 * ActingTicks. The board change tests share a fixture with a second board, and the window tests
 * drive the same tick through held and released keys.
 */
#include "play/game_tick.h"

#include <gtest/gtest.h>

#include "display/scroll_window.h"

#include "format/catalogue.h"
#include "state/keyboard.h"
#include "support/board_setup.h"
#include "support/play_world.h"

namespace tessaly {
namespace {

using testing::LoadBlankBoard;
using testing::PutCreature;
using testing::PutTile;
using testing::TestGame;

// A creature with no behaviour: its turns show in `Currentinst`, which takes `Pointer`.
Creature& Witness(Game& game, int slot, int cycle, int cyclesLeft) {
  // The column is 10 + slot, so witnesses in different slots never share a tile; slot 3 stands at
  // (13, 10).
  Creature& c = PutCreature(game, 1, slot, kClockwise, 10 + slot, 10, cycle);
  c.Cyclesleft = static_cast<std::int16_t>(cyclesLeft);
  // The value is wider than 16 bits and its low half, 0x2345, is not zero, so a turn can be told
  // from a cleared Currentinst.
  c.Pointer = 0x12345;
  return c;
}

// The ticks (from 1) on which the witness acted.
std::vector<int> ActingTicks(Game& game, Creature& c, int ticks) {
  std::vector<int> acted;
  for (int tick = 1; tick <= ticks; ++tick) {
    // Cleared before every tick, so a value other than 0 afterwards can only come from a turn
    // taken in this tick.
    c.Currentinst = 0;
    GameTick(game);
    if (c.Currentinst != 0) acted.push_back(tick);
  }
  return acted;
}

struct CycleCase {
  int cycle;
  int cyclesLeft;
  std::vector<int> acts;
};

TEST(CreatureLoop, CycleAndCyclesleftScheduleTheTurns) {
  // The rows fit a count that is lowered by one each tick, gives a turn at 0 or below and is then
  // set back to the cycle. With {3, 1} the count reaches 0 on tick 1 and then needs three ticks
  // more, giving 1, 4, 7. With {4, -2} it is already below 0, so the turn comes on tick 1 and the
  // next ones on 5 and 9.
  const CycleCase table[] = {
      {3, 3, {3, 6, 9}},
      {3, 1, {1, 4, 7}},
      {1, 1, {1, 2, 3, 4, 5, 6, 7, 8, 9}},
      {0, 0, {1, 2, 3, 4, 5, 6, 7, 8, 9}},
      {4, -2, {1, 5, 9}},
  };
  for (const CycleCase& c : table) {
    // A new game for each row, so no count or creature is carried over from the row before.
    TestGame t;
    t.Play();
    Creature& witness = Witness(*t.game, 2, c.cycle, c.cyclesLeft);
    EXPECT_EQ(ActingTicks(*t.game, witness, 9), c.acts) << c.cycle << "/" << c.cyclesLeft;
  }
}

TEST(CreatureLoop, CurrentinstTakesTheLow16BitsOfPointer) {
  TestGame t;
  t.Play();
  // Cycle 1 with one tick left makes the turn fall in the first tick; 0x12345 loses its top digit
  // and leaves 0x2345.
  Creature& witness = Witness(*t.game, 2, 1, 1);
  GameTick(*t.game);
  EXPECT_EQ(witness.Currentinst, 0x2345);
}

TEST(CreatureLoop, WhilePausedOnlyThePlayerActsAndTheOthersKeepTheirCount) {
  TestGame t;
  t.Play();
  Game& game = *t.game;
  game.state.Running = false;
  Creature& witness = Witness(game, 2, 3, 2);
  // A count of 1 makes the player due in this very tick, and the 9 in Pointer then shows up in
  // Currentinst. The witness must keep its 2: a pause freezes the count as well as the turn.
  t.player().Cycle = 1;
  t.player().Cyclesleft = 1;
  t.player().Pointer = 9;
  GameTick(game);
  EXPECT_EQ(witness.Cyclesleft, 2);
  EXPECT_EQ(witness.Currentinst, 0);
  EXPECT_EQ(t.player().Currentinst, 9);
}

TEST(CreatureLoop, ACreatureAtTheOriginIsDeadAndNeverActs) {
  TestGame t;
  t.Play();
  Game& game = *t.game;
  Creature& c = Witness(game, 3, 1, 1);
  // The witness in slot 3 was put at column 13. Its tile is emptied by hand because the next line
  // moves only the record, which would leave a tile with no creature behind it.
  game.board(1).ElementGrid(13, 10) = kEmpty;
  // The creature is due in this tick, so a Currentinst of 0 shows that its place at the origin is
  // what denies it the turn.
  c.Xloc = c.Yloc = 0;
  GameTick(game);
  EXPECT_TRUE(c.Dead);
  EXPECT_EQ(c.Currentinst, 0);
}

TEST(CreatureLoop, DeadCreatureLeavesWhatLayBeneathIt) {
  TestGame t;
  t.Play();
  Game& game = *t.game;
  Creature& c = PutCreature(game, 1, 2, kBullet, 20, 5);
  c.UnderID = kGem;
  c.UnderColor = 0x1A;
  c.Dead = true;
  GameTick(game);
  EXPECT_EQ(game.board(1).ElementGrid(20, 5), kGem);
  EXPECT_EQ(game.board(1).ColorGrid(20, 5), 0x1A);
  EXPECT_EQ(game.CreatureAt(1).Get(20, 5), 0);
  // A removed creature gives up its slot by going to column 0, in the new position as well as the
  // current one.
  EXPECT_EQ(c.Xloc, 0);
  EXPECT_EQ(c.NewXloc, 0);
}

TEST(CreatureLoop, DeadCreatureWhoseTileWasTakenLeavesItAlone) {
  TestGame t;
  t.Play();
  Game& game = *t.game;
  Creature& dead = PutCreature(game, 1, 3, kBullet, 20, 5);
  dead.UnderID = kGem;
  dead.Dead = true;
  // A lower slot has since moved onto the tile.
  Creature& taker = PutCreature(game, 1, 2, kSegment, 20, 5, 100);
  // The taker covers the bullet's tile, so that is what it would put back on leaving. Removing the
  // dead bullet has to change this to empty, or a bullet tile with no creature would appear once
  // the taker moves. The gem under the dead creature is not handed on.
  taker.UnderID = kBullet;
  GameTick(game);
  EXPECT_EQ(game.board(1).ElementGrid(20, 5), kSegment);
  EXPECT_EQ(taker.UnderID, kEmpty) << "the taker will leave an empty tile behind";
  EXPECT_EQ(dead.Xloc, 0);
  EXPECT_EQ(game.CreatureAt(1).Get(20, 5), 2);
}

TEST(TileMap, IsRebuiltFromTheSlotsAndDeadSlotsFillTheOrigin) {
  TestGame t;
  t.Play();
  Game& game = *t.game;
  PutCreature(game, 1, 4, kSegment, 40, 20, 100);
  game.CreatureAt(1).Set(41, 20, 9);  // stale
  GameTick(game);
  EXPECT_EQ(game.CreatureAt(1).Get(40, 20), 4);
  EXPECT_EQ(game.CreatureAt(1).Get(30, 12), 1);
  EXPECT_EQ(game.CreatureAt(1).Get(41, 20), 0);
  // Unused slots all lie at (0, 0), so the entry there is a slot number and not 0; it does not
  // mean that a creature stands on that tile.
  EXPECT_EQ(game.CreatureAt(1).Get(0, 0), 255);
}

TEST(TileMap, ACreatureKilledWhilePausedDoesNotHideTheOneOnItsTile) {
  TestGame t;
  t.Play();
  Game& game = *t.game;
  game.state.Running = false;
  // The player has just walked onto a harmful creature and killed it; the paused loop
  // stops before the dead creature's slot comes up to be removed.
  Creature& dead = PutCreature(game, 1, 7, kBullet, 30, 12);
  // Slot 7 has the same coordinates as the player in slot 1. The map must still give 1, so a dead
  // slot may not claim a tile even while its record still names it.
  dead.Dead = true;
  GameTick(game);
  EXPECT_EQ(game.CreatureAt(1).Get(30, 12), 1);
  EXPECT_EQ(dead.Xloc, 30) << "removed only when its slot acts again";
}

TEST(Energizer, WarningPlaysOnceFrom13To12EvenWithSoundOff) {
  TestGame t;
  t.Play();
  Game& game = *t.game;
  game.options.Sound = false;
  // From 14 the first tick gives 13 and the second 12, the one step that sounds the warning. The
  // two ticks after it show that it is not repeated.
  game.header.EnergizerTime = 14;
  // Drops whatever was played before, so the list holds only the sounds of the four ticks below.
  t.platform.positionsPlayed.clear();
  std::vector<int> times;
  for (int i = 0; i < 4; ++i) {
    GameTick(game);
    times.push_back(game.header.EnergizerTime);
  }
  EXPECT_EQ(times, (std::vector<int>{13, 12, 11, 10}));
  EXPECT_EQ(t.Sounds(), std::vector<int>{103});
  EXPECT_EQ(t.platform.positionsPlayed[0].first, 2) << "started on the second tick";
}

TEST(Energizer, FailedWarningIsReportedAndTheTickGoesOn) {
  TestGame t;
  t.Play();
  Game& game = *t.game;
  // One tick from 13 to 12 is the step that plays the warning, so the failing sound is met at
  // once.
  game.header.EnergizerTime = 13;
  t.platform.soundFails = true;
  GameTick(game);
  ASSERT_EQ(t.platform.messageBoxes.size(), 1u);
  EXPECT_EQ(t.platform.messageBoxes[0].title, "Bass error");
  EXPECT_EQ(t.platform.messageBoxes[0].text, "PlaySFX: Can't Find a Free Sound Driver");
  // A frame was still presented, so the failure did not cut the tick short.
  EXPECT_GT(t.platform.presents, 0);
}

TEST(Energizer, DoesNotCountWhilePaused) {
  TestGame t;
  t.Play();
  t.game->state.Running = false;
  // At 13 a single wrong count would show twice, as 12 and as the warning sound.
  t.game->header.EnergizerTime = 13;
  GameTick(*t.game);
  EXPECT_EQ(t.game->header.EnergizerTime, 13);
  EXPECT_TRUE(t.platform.positionsPlayed.empty());
}

TEST(Energizer, OverThePlayerTurnsWhiteOnBlue) {
  TestGame t;
  t.Play();
  Game& game = *t.game;
  // 0x5F is white on magenta; the expected 31 is 0x1F, white on blue. The colour is held in the
  // record and on the board, and both must change, while UnderColor belongs to the floor and has
  // to stay as it is.
  t.player().Color = 0x5F;
  game.board(1).ColorGrid(30, 12) = 0x5F;
  t.player().UnderColor = 0x22;
  GameTick(game);
  EXPECT_EQ(t.player().Color, 31);
  EXPECT_EQ(game.board(1).ColorGrid(30, 12), 31);
  EXPECT_EQ(t.player().UnderColor, 0x22);
}

// A board whose record holds no player keeps slot 1 free at (0, 0), a tile of the ring:
// neither the energizer's end nor the arrival on that board may write there.
TEST(Energizer, ABoardWithoutAPlayerKeepsItsRing) {
  TestGame t;
  t.Play();
  Game& game = *t.game;
  game.creature(1, 1) = Creature{};
  GameTick(game);
  EXPECT_EQ(game.board(1).ElementGrid(0, 0), kLine);
  EXPECT_EQ(game.board(1).ColorGrid(0, 0), 0);
}

TEST(BoardChangeWithoutAPlayer, LeavesTheRingOfTheNewBoardAlone) {
  TestGame t;
  t.Play();
  Game& game = *t.game;
  LoadBlankBoard(game, 2);  // no creature records at all
  // Only the arrival tile is set. The position the player is moved away from is still (0, 0), so
  // an arrival carried out for this slot would write to the ring.
  game.creature(2, 1).Xloc = 60;
  game.creature(2, 1).Yloc = 7;  // the arrival tile the exit chose
  game.state.PendingBoard = 2;
  GameTick(game);
  ASSERT_EQ(game.state.CurrentBoard, 2);
  EXPECT_EQ(game.board(2).ElementGrid(0, 0), kLine);
  EXPECT_EQ(game.board(2).ColorGrid(0, 0), 0);
}

// Board 1 is in play and board 2 waits with a player whose record already names the arrival tile
// while its picture still stands on the old one. The forest under the old tile and the gem on the
// new one differ, so a test can tell which was put back and which was picked up.
class BoardChange : public ::testing::Test {
 protected:
  void SetUp() override {
    t.Play();
    LoadBlankBoard(*t.game, 2);
    // The passage put the player's record of board 2 at (5, 6); it last stood at (8, 9).
    Creature& p = PutCreature(*t.game, 2, 1, kPlayer, 8, 9);
    p.UnderID = kForest;
    p.UnderColor = 0x20;
    p.Xloc = 5;
    p.Yloc = 6;
    PutTile(*t.game, 2, 5, 6, kGem, 0x0B);
  }
  TestGame t;
};

TEST_F(BoardChange, MovesThePlayerOfTheNewBoardAndShowsIt) {
  Game& game = *t.game;
  game.state.PendingBoard = 2;
  GameTick(game);
  EXPECT_EQ(game.state.CurrentBoard, 2);
  EXPECT_EQ(game.state.PendingBoard, 0);
  const Board& board = game.board(2);
  const Creature& p = game.creature(2, 1);
  // The old tile has to be restored from UnderID before the arrival tile is read into it; the
  // other way round the forest would be lost and the gem written to (8, 9).
  EXPECT_EQ(board.ElementGrid(8, 9), kForest);
  EXPECT_EQ(board.ColorGrid(8, 9), 0x20);
  EXPECT_EQ(board.ElementGrid(5, 6), kPlayer);
  EXPECT_EQ(board.ColorGrid(5, 6), 31);
  EXPECT_EQ(p.UnderID, kGem);
  EXPECT_EQ(p.UnderColor, 0x0B);
  EXPECT_EQ(p.NewXloc, 5);
  EXPECT_EQ(p.NewYloc, 6);
  EXPECT_EQ(game.CreatureAt(2).Get(5, 6), 1);
  EXPECT_EQ(game.CreatureAt(2).Get(8, 9), 0);
}

TEST_F(BoardChange, PendingBoardThatIsCurrentOrOutOfRangeIsOnlyCleared) {
  // 1 is the board already in play, 101 lies past the last board and -3 below the first. None of
  // them changes the board, so one game serves all three rounds.
  for (int pending : {1, 101, -3}) {
    Game& game = *t.game;
    game.state.PendingBoard = static_cast<std::int16_t>(pending);
    GameTick(game);
    EXPECT_EQ(game.state.CurrentBoard, 1) << pending;
    EXPECT_EQ(game.state.PendingBoard, 0) << pending;
    // The gem is still there, so the player of board 2 was not put on its arrival tile.
    EXPECT_EQ(game.board(2).ElementGrid(5, 6), kGem) << pending;
  }
}

// A damaged board whose slot 1 is decoded as something else, or is not there at all, still
// gets a player that walks once the player enters it.
TEST_F(BoardChange, SlotOneOfTheEnteredBoardIsThePlayer) {
  const struct {
    const char* name;
    bool ricochetUnderSlotOne;
    bool noStatusElements;
  } cases[] = {{"slot 1 on a ricochet", true, false}, {"no status elements", false, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    testing::FixtureWorld world = testing::WorldWithAnEastExit(60, 7);
    testing::FixtureBoard& to = world.AddBoard("Damaged");
    if (c.ricochetUnderSlotOne) to.SetTile(30, 12, kRicochet, 0x0A);
    if (c.noStatusElements) to.statusCount = -1;
    TestGame fresh;
    ASSERT_TRUE(testing::PlayFixtureWorld(fresh, world));
    Game& game = *fresh.game;
    testing::TickWith(game, {kKeyRight});
    ASSERT_EQ(game.state.CurrentBoard, 3);
    const Creature& player = game.player();
    EXPECT_EQ(player.ID, kPlayer);
    EXPECT_FALSE(player.Dead);
    // The first step crossed the edge from column 60 to column 1. This one must be an ordinary
    // walk from 1 to 2 that leaves an empty tile, which needs slot 1 to take its turns as a
    // player.
    testing::TickWith(game, {kKeyRight});
    EXPECT_EQ(player.Xloc, 2);
    EXPECT_EQ(game.board(3).ElementGrid(2, 7), kPlayer);
    EXPECT_EQ(game.board(3).ElementGrid(1, 7), kEmpty);
  }
}

TEST(TickGate, ASuspendedGameOnlyBlinks) {
  TestGame t;
  t.Play();
  Game& game = *t.game;
  game.state.GameActive = false;
  Creature& witness = Witness(game, 2, 1, 1);
  std::vector<bool> phases;
  for (int i = 0; i < 7; ++i) {
    GameTick(game);
    phases.push_back(game.loop.BlinkPhase);
  }
  // The phase turns on the first tick and again after every third: on for ticks 1 to 3, off for 4
  // to 6, on at 7. Seven ticks are the fewest that show both lengths.
  EXPECT_EQ(phases, (std::vector<bool>{true, true, true, false, false, false, true}));
  EXPECT_EQ(witness.Currentinst, 0);
  EXPECT_EQ(t.platform.presents, 0);
}

TEST(ScrollWindow, WhileOpenNothingMovesAndNothingIsPresented) {
  TestGame t;
  t.Play();
  Game& game = *t.game;
  game.state.ScrollOpen = true;
  // Due on the first tick, so a Currentinst of 0 means the open window held the turn back.
  Creature& witness = Witness(game, 2, 1, 1);
  GameTick(game);
  EXPECT_EQ(witness.Currentinst, 0);
  EXPECT_EQ(t.platform.presents, 0);
  EXPECT_TRUE(game.state.ScrollOpen);
}

TEST(ScrollWindow, ArrowsMoveTheCurrentLine) {
  TestGame t;
  t.Play();
  Game& game = *t.game;
  ShowTextWindow(game, "a\rb\rc\rd\re\rf", 0);
  ShowTextWindow(game, "", 3);
  ASSERT_EQ(game.scroll.ScrollCurrent, 3);
  KeyDown(game, kKeyDown);
  GameTick(game);
  EXPECT_EQ(game.scroll.ScrollCurrent, 4);
  // Let up before the other arrow goes down, so that only one direction is held during a tick.
  KeyUp(game, kKeyDown);
  KeyDown(game, kKeyUp);
  GameTick(game);
  GameTick(game);
  EXPECT_EQ(game.scroll.ScrollCurrent, 2);
  KeyUp(game, kKeyUp);
  ShowTextWindow(game, "one line", 0);
  game.scroll.ScrollCurrent = 2;
  KeyDown(game, kKeyDown);
  GameTick(game);
  EXPECT_EQ(game.scroll.ScrollCurrent, 2) << "an empty window does not scroll down";
}

TEST(ScrollWindow, EnterClosesItAndTheOwnerOfTheChosenLineActsAtOnce) {
  TestGame t;
  t.Play();
  Game& game = *t.game;
  game.state.ScrollOpen = true;
  // With 3 ticks left the owner is not due. It acts only because its line was chosen, and the
  // count then restarts at the full cycle of 5 instead of falling to 2.
  Creature& owner = Witness(game, 2, 5, 3);
  game.scroll.ScrollOwner = 2;
  game.scroll.ScrollCurrent = 4;
  game.scroll.ScrollText[2] = {"Go left", "left"};
  // The entry has index 2 but line number 4, the current line, so the choice must be found by line
  // number and not by index.
  game.scroll.ScrollLineNo[2] = 4;
  KeyDown(game, kKeyEnter);
  GameTick(game);
  EXPECT_FALSE(game.state.ScrollOpen);
  EXPECT_EQ(owner.Currentinst, 0x2345) << "the owner acted in the same tick";
  EXPECT_EQ(owner.Cyclesleft, 5);
  EXPECT_TRUE(game.scroll.ScrollText[2].text.empty());
  EXPECT_TRUE(game.scroll.ScrollText[2].label.empty());
  EXPECT_EQ(game.scroll.ScrollLineNo[2], 0);
  EXPECT_GT(t.platform.presents, 0);
}

// The key that closes the window is used up by it for as long as it stays down, so held
// over several ticks it neither quits the game nor closes the window the chosen label opens.
TEST(ScrollWindow, TheKeyThatClosesItDoesNothingElseUntilReleased) {
  for (const int key : {kKeyEscape, kKeyEnter}) {
    SCOPED_TRACE(key);
    TestGame t;
    t.Play();
    Game& game = *t.game;
    ShowTextWindow(game, "Hello\rthere", 0);
    KeyDown(game, key);
    GameTick(game);
    EXPECT_FALSE(game.state.ScrollOpen);
    EXPECT_EQ(game.state.Mode, kModePlaying);
    // With no window open Escape leaves for the title, so this second tick would quit if the held
    // key counted again.
    GameTick(game);
    EXPECT_EQ(game.state.Mode, kModePlaying) << "held into the next tick";
    ShowTextWindow(game, "Next\rwindow", 0);
    GameTick(game);
    EXPECT_TRUE(game.state.ScrollOpen);
    // No tick runs between release and press: letting the key up is itself enough to make the next
    // press count.
    KeyUp(game, key);
    KeyDown(game, key);
    GameTick(game);
    EXPECT_FALSE(game.state.ScrollOpen) << "a fresh press closes it";
    EXPECT_EQ(game.state.Mode, kModePlaying);
  }
}

TEST(ScrollWindow, EscapePressedAgainAfterClosingItQuitsTheGame) {
  TestGame t;
  t.Play();
  Game& game = *t.game;
  ShowTextWindow(game, "Hello\rthere", 0);
  testing::TickWith(game, {kKeyEscape});
  ASSERT_EQ(game.state.Mode, kModePlaying);
  // The first press was spent on the window; this one finds none open and reaches the game.
  testing::TickWith(game, {kKeyEscape});
  EXPECT_EQ(game.state.Mode, kModeTitle);
}

TEST(Messages, GameOverIsRenewedWhileTheGameStaysOver) {
  TestGame t;
  t.Play();
  Game& game = *t.game;
  game.state.GameOver = true;
  game.state.health = 0;
  GameTick(game);
  EXPECT_EQ(game.board(1).Message, " Game Over - Press ESCAPE");
  game.board(1).Message.clear();
  // The text is gone but its time still runs, and the renewal goes by the time, so the message
  // stays empty.
  game.board(1).MessageTime = 5;
  GameTick(game);
  EXPECT_TRUE(game.board(1).Message.empty()) << "not while a message still shows";
}

TEST(Messages, DarkRoomHintOnlyOncePerRun) {
  TestGame t;
  t.Play();
  Game& game = *t.game;
  game.board(1).Dark = true;
  GameTick(game);
  EXPECT_TRUE(game.state.hints.darkRoom);
  EXPECT_EQ(game.board(1).Message, "Room is dark - you need to light a torch!");
  game.board(1).Message.clear();
  // The board is still dark here; the darkRoom flag set by the first tick is what keeps the hint
  // from coming back.
  GameTick(game);
  EXPECT_TRUE(game.board(1).Message.empty());
}

TEST(Messages, NoDarkRoomHintOnALitBoard) {
  TestGame t;
  t.Play();
  GameTick(*t.game);
  EXPECT_FALSE(t.game->state.hints.darkRoom);
}

}  // namespace
}  // namespace tessaly
