// Long runs of random play on a busy world: whatever the keys and the random draws, the
// board stays consistent and nothing reads or writes outside the records.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "codec/board_encoder.h"
#include "format/catalogue.h"
#include "format/world_header_io.h"
#include "play/file_commands.h"
#include "play/game_tick.h"
#include "play/world_writer.h"
#include "state/keyboard.h"
#include "support/board_setup.h"
#include "support/result_checks.h"
#include "support/test_paths.h"
#include "support/world_fixture.h"

namespace tessaly {
namespace {

using testing::FixtureBoard;
using testing::FixtureCreature;
using testing::TestGame;

// Monsters, guns, bullets, items, doors and walls of every kind on a lit and a dark board,
// joined by exits and passages.
void FillBusyBoard(FixtureBoard& board, int otherBoard) {
  for (int x = 1; x <= 60; ++x) board.SetTile(x, 24, kNormal, 0x0E);
  for (int y = 3; y <= 9; ++y) board.SetTile(20, y, kBreakable, 0x0A);
  for (int x = 40; x <= 50; ++x) board.SetTile(x, 5, kWater, 0x19);
  const int items[] = {kGem,       kAmmo,     kTorch,    kEnergizer, kKey,
                       kDoor,      kBoulder,  kSliderNS, kSliderEW,  kFake,
                       kInvisible, kRicochet, kForest,   kSolid,     43};
  int x = 5;
  for (const int item : items) {
    board.SetTile(x, 20, item, item == kDoor ? 0x1F : 0x09);
    board.SetTile(x + 1, 18, item, 0x0C);
    x += 3;
  }
  board.AddCreatureOn(kSpinningGun, 0x0F, FixtureCreature::At(25, 8).WithParameters(5, 5));
  board.AddCreatureOn(kTiger, 0x0B, FixtureCreature::At(35, 15).WithCycle(2).WithParameters(5, 3));
  board.AddCreatureOn(kLion, 0x0C, FixtureCreature::At(45, 15).WithCycle(2).WithParameters(8));
  board.AddCreatureOn(kRuffian, 0x0D, FixtureCreature::At(50, 10).WithParameters(5, 5));
  board.AddCreatureOn(kBear, 0x06, FixtureCreature::At(10, 10).WithCycle(3).WithParameters(5));
  board.AddCreatureOn(kShark, 0x07, FixtureCreature::At(45, 5).WithCycle(3).WithParameters(5));
  board.AddCreatureOn(kBullet, 0x0F, FixtureCreature::At(30, 3).WithStep(1, 0).WithParameters(1));
  board.AddCreatureOn(kDuplicator, 0x0F, FixtureCreature::At(55, 20).WithCycle(3));
  board.AddCreatureOn(kScroll, 0x0F, FixtureCreature::At(58, 3).WithCode("Hello\rthere"));
  board.AddCreatureOn(kObject, 0x0F,
                      FixtureCreature::At(12, 3).WithCycle(3).WithParameters(2).WithCode(
                          "@guard\r#end\r:touch\rHi\r:thud\r#end"));
  board.AddCreatureOn(kTransporter, 0x0F, FixtureCreature::At(30, 16).WithStep(1, 0));
  board.AddCreatureOn(kTransporter, 0x0F, FixtureCreature::At(36, 16).WithStep(-1, 0));
  board.AddCreatureOn(kPassage, 0x1F,
                      FixtureCreature::At(3, 3).WithCycle(0).WithParameters(0, 0, otherBoard - 1));
  // Close to where the player starts, and the one a passage of this colour arrives at.
  board.AddCreatureOn(
      kPassage, 0x1F,
      FixtureCreature::At(33, 12).WithCycle(0).WithParameters(0, 0, otherBoard - 1));
}

std::string WriteBusyWorld() {
  testing::FixtureWorld world;
  world.header.StartBoard = 1;
  FillBusyBoard(world.AddBoard("Title"), 2);
  FixtureBoard& lit = world.AddBoard("Lit");
  FillBusyBoard(lit, 3);
  lit.exitEast = 2;
  lit.exitNorth = 2;
  FixtureBoard& dark = world.AddBoard("Dark");
  FillBusyBoard(dark, 2);
  dark.dark = true;
  dark.exitWest = 1;
  dark.exitSouth = 1;
  const auto path = testing::ScratchDir() / "busy.qor";
  world.WriteTo(path);
  return path.string();
}

// Mostly steps and shots, now and then the pause, start and quit keys.
int RandomKey(Game& game) {
  static constexpr int kKeys[] = {kKeyLeft, kKeyRight, kKeyUp, kKeyDown,  kKeyLeft,   kKeyRight,
                                  kKeyUp,   kKeyDown,  'P',    kKeyEnter, kKeyEscape, 0};
  const int pick = game.random.Below(100);
  if (pick < 80) return kKeys[pick % 4];
  if (pick < 95) return kKeyLeftShift;  // paired with an arrow below
  return kKeys[8 + pick % 4];
}

// The player stands on its own tile, every live creature of the board is inside the grid
// and the tile map names it where it stands.
void ExpectConsistent(Game& game, long tick) {
  const int b = game.state.CurrentBoard;
  ASSERT_TRUE(IsBoardNumber(b)) << tick;
  if (game.state.Mode != kModePlaying || game.state.ScrollOpen) return;
  const Creature& player = game.player();
  ASSERT_TRUE(InPlayArea(player.Xloc, player.Yloc)) << tick;
  EXPECT_EQ(game.board(b).ElementGrid(player.Xloc, player.Yloc), kPlayer) << "tick " << tick;
  for (int s = 1; s <= kSlotCount; ++s) {
    const Creature& c = game.creature(b, s);
    if (c.Dead) continue;
    ASSERT_TRUE(InPlayArea(c.Xloc, c.Yloc)) << "slot " << s << " tick " << tick;
    // The player stands on the passage it came through; the tile map names one of the two
    // there (the player on arrival, the later slot once the tick has rebuilt the map).
    const int named = game.CreatureAt(b).Get(c.Xloc, c.Yloc);
    const Creature& there = game.creature(b, named == 0 ? s : named);
    const bool sharing =
        s == 1 || (c.Xloc == player.Xloc && c.Yloc == player.Yloc && player.UnderID == c.ID);
    if (sharing && named != 0 && !there.Dead && there.Xloc == c.Xloc && there.Yloc == c.Yloc)
      continue;
    EXPECT_EQ(named, s) << "slot " << s << " tick " << tick;
  }
}

// One tick of random play; a title board is left for a new game now and then.
void PlayOneTick(Game& game, long tick) {
  if (game.state.Mode == kModeTitle && tick % 50 == 0) {
    testing::TickWith(game, {'P'});
    game.state.ammo = 50;
    return;
  }
  const int key = RandomKey(game);
  if (key == kKeyLeftShift) {
    testing::TickWith(game, {kKeyLeftShift, RandomKey(game) == 0 ? kKeyUp : kKeyLeft});
  } else if (key == kKeyEscape && game.state.Mode != kModePlaying) {
    testing::TickWith(game, {});  // Escape on the title would end the program
  } else {
    testing::TickWith(game, {key});
  }
}

void StartBusyWorld(TestGame& t, const std::string& path, int seed) {
  t.game->random.Seed(static_cast<std::uint64_t>(seed));
  t.platform.dialogAnswers = {path};
  ASSERT_TRUE(LoadWorldCommand(*t.game));
  t.game->state.ammo = 50;
}

TEST(RandomPlay, KeepsTheBoardConsistent) {
  const std::string path = WriteBusyWorld();
  for (const int seed : {1, 2, 3, 4, 5, 6, 7, 8}) {
    SCOPED_TRACE(seed);
    TestGame t;
    StartBusyWorld(t, path, seed);
    for (long tick = 0; tick < 2000 && !t.game->loop.quitRequested; ++tick) {
      PlayOneTick(*t.game, tick);
      ExpectConsistent(*t.game, tick);
      if (::testing::Test::HasFailure()) return;
    }
  }
}

// A game that paints no pixels (as the fuzz targets run) plays exactly as one that does:
// the same records and the same caches of what each tile shows, with its frames left blank.
TEST(RandomPlay, PlaysTheSameWithoutPainting) {
  const std::string path = WriteBusyWorld();
  TestGame painted, unpainted;
  unpainted.game->screen.paintsPixels = false;
  const Frame blank{};
  unpainted.game->screen.FrameAll = unpainted.game->screen.FrameBlinkOff = blank;
  StartBusyWorld(painted, path, 21);
  StartBusyWorld(unpainted, path, 21);
  for (long tick = 0; tick < 1500 && !painted.game->loop.quitRequested; ++tick) {
    PlayOneTick(*painted.game, tick);
    PlayOneTick(*unpainted.game, tick);
  }
  const Game& a = *painted.game;
  const Game& b = *unpainted.game;
  EXPECT_GT(a.loop.ticks, 1000);
  EXPECT_EQ(b.loop.ticks, a.loop.ticks);
  EXPECT_EQ(b.state.CurrentBoard, a.state.CurrentBoard);
  for (int n = 1; n <= 3; ++n) {
    EXPECT_EQ(b.boards[n - 1], a.boards[n - 1]) << "board " << n;
    EXPECT_EQ(b.creatures[n - 1], a.creatures[n - 1]) << "board " << n;
  }
  EXPECT_EQ(b.DrawnElement, a.DrawnElement);
  EXPECT_EQ(b.DrawnColor, a.DrawnColor);
  EXPECT_NE(a.screen.FrameAll, blank);
  EXPECT_EQ(b.screen.FrameAll, blank);
  EXPECT_EQ(b.screen.FrameBlinkOff, blank);
}

// What a saved game must give back: the board being played, its living creatures in slot
// order, the counters and keys.
void ExpectRestored(Game& saved, Game& restored) {
  const int b = saved.state.CurrentBoard;
  ASSERT_EQ(restored.state.CurrentBoard, b);
  EXPECT_EQ(restored.board(b).ElementGrid, saved.board(b).ElementGrid);
  EXPECT_EQ(restored.board(b).ColorGrid, saved.board(b).ColorGrid);
  int slot = 0;
  for (int s = 1; s <= kSlotCount; ++s) {
    const Creature& was = saved.creature(b, s);
    if (was.Dead) continue;
    const Creature& now = restored.creature(b, ++slot);
    SCOPED_TRACE(s);
    EXPECT_FALSE(now.Dead);
    EXPECT_EQ(now.ID, was.ID);
    EXPECT_EQ(now.Xloc, was.Xloc);
    EXPECT_EQ(now.Yloc, was.Yloc);
    EXPECT_EQ(now.Cycle, was.Cycle);
    EXPECT_EQ(now.P1, was.P1);
    EXPECT_EQ(now.P2, was.P2);
    EXPECT_EQ(now.P3, was.P3);
    EXPECT_EQ(now.UnderID, was.UnderID);
    EXPECT_EQ(now.UnderColor, was.UnderColor);
    EXPECT_EQ(now.Code, was.Code);
    EXPECT_EQ(now.Pointer, was.Pointer);
    if (was.ID == kBullet || StepHoldsWalking(was.ID)) {
      EXPECT_EQ(now.Walkdirection, was.Walkdirection);
    }
  }
  const GameState& a = saved.state;
  const GameState& r = restored.state;
  EXPECT_EQ(r.health, a.health);
  EXPECT_EQ(r.ammo, a.ammo);
  EXPECT_EQ(r.gems, a.gems);
  EXPECT_EQ(r.torches, a.torches);
  EXPECT_EQ(r.score, a.score);
  for (int k = 1; k <= 7; ++k) EXPECT_EQ(r.Keys[k], a.Keys[k]) << k;
  EXPECT_EQ(restored.header.EnergizerTime, saved.header.EnergizerTime);
}

// The player has just come through a passage and stands on the one it arrived by.
bool OnAPassage(Game& game) {
  const Creature& player = game.player();
  return game.state.Mode == kModePlaying && player.UnderID == kPassage &&
         game.CreatureAt(game.state.CurrentBoard).Get(player.Xloc, player.Yloc) > 1;
}

// Creatures of element e alive on the current board.
int LiveOf(Game& game, int e) {
  int count = 0;
  for (int s = 1; s <= kSlotCount; ++s) {
    const Creature& c = game.creature(game.state.CurrentBoard, s);
    count += !c.Dead && c.ID == e;
  }
  return count;
}

// Played on from a save on a passage, the restored game steps off it: still one player, and
// the passage is back on its tile.
void ExpectPassageKept(Game& restored) {
  const Creature& player = restored.player();
  const int x = player.Xloc, y = player.Yloc;
  const int passages = LiveOf(restored, kPassage);
  const int key = restored.board(restored.state.CurrentBoard).ElementGrid(x + 1, y) == kEmpty
                      ? kKeyRight
                      : kKeyDown;
  testing::TickWith(restored, {key});
  EXPECT_EQ(LiveOf(restored, kPlayer), 1);
  EXPECT_EQ(LiveOf(restored, kPassage), passages);
  if (player.Xloc != x || player.Yloc != y) {
    EXPECT_EQ(restored.current().ElementGrid(x, y), kPassage);
  }
}

// A free slot of board b above `after`.
Creature& FreeSlotOf(Game& game, int b, int after, int& slot) {
  slot = after + 1;
  while (!game.creature(b, slot).Dead) ++slot;
  return game.creature(b, slot);
}

// A creature of element id on (x, y) of board b in the first free slot above `after`, on top
// of what the tile holds, or beneath it when `hidden`; returns its slot.
int Stack(Game& game, int b, int after, int id, int x, int y, bool hidden, std::string code = "") {
  int slot = 0;
  Creature& c = FreeSlotOf(game, b, after, slot);
  Board& board = game.board(b);
  c = Creature{};
  c.Dead = false;
  c.ID = static_cast<std::int16_t>(id);
  c.Number = static_cast<std::uint8_t>(slot);
  c.Xloc = c.NewXloc = static_cast<std::uint8_t>(x);
  c.Yloc = c.NewYloc = static_cast<std::uint8_t>(y);
  c.Cycle = c.Cyclesleft = 3;
  c.Code = std::move(code);
  c.Length = static_cast<std::int16_t>(c.Code.size());
  if (!hidden) {
    c.UnderID = board.ElementGrid(x, y);
    c.UnderColor = board.ColorGrid(x, y);
    board.ElementGrid(x, y) = static_cast<std::uint8_t>(id);
    board.ColorGrid(x, y) = 0x0F;
  }
  if (board.CreatureCount < slot) board.CreatureCount = static_cast<std::int16_t>(slot);
  game.CreatureAt(b).Set(x, y, static_cast<std::uint8_t>(slot));
  return slot;
}

// Creatures sharing tiles in either order, as play can leave them: an object on top of a
// passage in a lower slot and one on top of a wandering lion; passages and an object whose
// tiles a cheat emptied, hidden beneath whatever walks over them.
void AddStacks(Game& game, int b) {
  int last = Stack(game, b, 0, kPassage, 8, 12, false);
  last = Stack(game, b, last, kObject, 8, 12, false, "@sentry\r:loop\r#give score 1\r#idle\r#loop");
  int lion = 0;
  for (int s = 1; s <= kSlotCount && lion == 0; ++s)
    if (!game.creature(b, s).Dead && game.creature(b, s).ID == kLion) lion = s;
  const Creature& l = game.creature(b, lion);
  last = Stack(game, b, last, kObject, l.Xloc, l.Yloc, false, "@rider\r#end");
  // Around where the player starts and arrives, the busiest tiles.
  for (int y = 10; y <= 14; ++y)
    for (int x = 26; x <= 36; x += 2)
      if (game.board(b).ElementGrid(x, y) == kEmpty)
        last = Stack(game, b, last, kPassage, x, y, true);
  Stack(game, b, last, kObject, 31, 12, true, "@ghost\r:loop\r#idle\r#loop");
}

// The busy world with stacks on its boards, written by the game's own encoder as a world.
std::string WriteStackedWorld(const std::string& busy) {
  TestGame t;
  t.platform.dialogAnswers = {busy};
  if (!LoadWorldCommand(*t.game)) return "";
  Game& game = *t.game;
  std::vector<std::uint8_t> bytes;
  ByteWriter out(bytes);
  WriteWorldHeader(out, game.header);
  for (int b = 1; b <= 3; ++b) {
    AddStacks(game, b);
    if (!AppendBoardRecord(out, game, b)) return "";
  }
  const auto path = std::filesystem::path(busy).parent_path() / "stacked.qor";
  testing::WriteBytes(path, bytes);
  return path.string();
}

// A creature stands on top of one in a lower slot on the current board.
bool HigherSlotOnTop(Game& game) {
  const int b = game.state.CurrentBoard;
  for (int s = 2; s <= kSlotCount; ++s) {
    const Creature& top = game.creature(b, s);
    if (top.Dead || game.board(b).ElementGrid(top.Xloc, top.Yloc) != top.ID) continue;
    for (int below = 1; below < s; ++below) {
      const Creature& c = game.creature(b, below);
      if (!c.Dead && c.Xloc == top.Xloc && c.Yloc == top.Yloc) return true;
    }
  }
  return false;
}

// Something has walked over a creature whose tile shows something else: what it holds
// beneath it is not that creature.
bool OverAHiddenCreature(Game& game) {
  const int b = game.state.CurrentBoard;
  for (int s = 1; s <= kSlotCount; ++s) {
    const Creature& hidden = game.creature(b, s);
    if (hidden.Dead || game.board(b).ElementGrid(hidden.Xloc, hidden.Yloc) == hidden.ID) continue;
    for (int other = 1; other <= kSlotCount; ++other) {
      const Creature& c = game.creature(b, other);
      if (other != s && !c.Dead && c.Xloc == hidden.Xloc && c.Yloc == hidden.Yloc &&
          c.UnderID != hidden.ID)
        return true;
    }
  }
  return false;
}

// Saves now and then, every time the player stands on a passage it came through, and now
// and then while something stands over a hidden creature. The world holds creatures sharing
// tiles in either order, and play makes more.
TEST(RandomPlay, SavedGamesRestoreWhatWasPlayed) {
  const std::string path = WriteStackedWorld(WriteBusyWorld());
  ASSERT_FALSE(path.empty());
  const auto save = std::filesystem::path(path).parent_path() / "play.sav";
  int restores = 0;
  int onPassages = 0;
  int higherOnTop = 0;
  int overHidden = 0;
  for (const int seed : {11, 12, 13, 14, 15, 16}) {
    SCOPED_TRACE(seed);
    TestGame t;
    StartBusyWorld(t, path, seed);
    Game& game = *t.game;
    ASSERT_TRUE(HigherSlotOnTop(game)) << "the world's own stacks load as they were written";
    for (long tick = 0; tick < 1200 && !game.loop.quitRequested; ++tick) {
      PlayOneTick(game, tick);
      if (game.state.Mode != kModePlaying || game.state.ScrollOpen) continue;
      const bool onAPassage = OnAPassage(game);
      // Something stands over a hidden creature on most ticks: one tick in 25 is saved.
      const bool overAHidden = tick % 25 == 0 && OverAHiddenCreature(game);
      if (tick % 100 != 99 && !onAPassage && !overAHidden) continue;
      ASSERT_TRUE(testing::Succeeded(WriteSavedGame(game, save.string())));
      TestGame again;
      again.platform.dialogAnswers = {save.string()};
      ASSERT_TRUE(RestoreGameCommand(*again.game));
      SCOPED_TRACE(tick);
      ExpectRestored(game, *again.game);
      ++restores;
      higherOnTop += HigherSlotOnTop(game);
      overHidden += overAHidden;
      if (onAPassage) {
        ExpectPassageKept(*again.game);
        ++onPassages;
      }
      if (::testing::Test::HasFailure()) return;
    }
  }
  EXPECT_GT(restores, 10) << "the runs should reach play often enough to save";
  EXPECT_GT(onPassages, 3) << "the runs should come through passages often enough to save";
  EXPECT_GT(higherOnTop, 10) << "the runs should save stacks topped by a higher slot";
  EXPECT_GT(overHidden, 10) << "the runs should walk over hidden creatures often enough to save";
}

// Every live creature of the current board stands inside the play area.
void ExpectCreaturesInside(Game& game, long tick) {
  const int b = game.state.CurrentBoard;
  ASSERT_TRUE(IsBoardNumber(b)) << "tick " << tick;
  for (int s = 1; s <= kSlotCount; ++s) {
    const Creature& c = game.creature(b, s);
    if (c.Dead) continue;
    ASSERT_TRUE(InPlayArea(c.Xloc, c.Yloc)) << "slot " << s << " tick " << tick;
  }
}

// Damaged worlds that still load must play without reading or writing outside the records:
// creatures at odd places, ids that do not match their tiles, wild parameters. Each plays
// every tick asked of it with its creatures inside the board, and what was played saves
// and restores as it stands.
TEST(RandomPlay, DamagedWorldsPlayWithoutHarm) {
  const std::string path = WriteBusyWorld();
  std::ifstream in(path, std::ios::binary);
  const std::vector<std::uint8_t> original{std::istreambuf_iterator<char>(in), {}};
  const auto damaged = std::filesystem::path(path).parent_path() / "damaged.qor";
  const auto save = std::filesystem::path(path).parent_path() / "damaged.sav";
  int restored = 0;
  Random flips(99);
  for (int round = 0; round < 40; ++round) {
    SCOPED_TRACE(round);
    std::vector<std::uint8_t> bytes = original;
    for (int i = 0; i < 12; ++i) {
      // The header is left alone so that the file still counts as a world.
      const auto at =
          512 + static_cast<std::size_t>(flips.Below(static_cast<int>(bytes.size()) - 512));
      bytes[at] = static_cast<std::uint8_t>(flips.Below(256));
    }
    testing::WriteBytes(damaged, bytes);
    TestGame t;
    StartBusyWorld(t, damaged.string(), round);
    Game& game = *t.game;
    const long start = game.loop.ticks;
    for (long tick = 0; tick < 300; ++tick) {
      PlayOneTick(game, tick);
      ExpectCreaturesInside(game, tick);
      if (::testing::Test::HasFailure()) return;
    }
    EXPECT_EQ(game.loop.ticks - start, 300) << "every tick is played";
    EXPECT_FALSE(game.loop.quitRequested);
    if (game.state.Mode != kModePlaying || game.state.ScrollOpen) continue;
    ASSERT_TRUE(testing::Succeeded(WriteSavedGame(game, save.string())));
    TestGame again;
    again.platform.dialogAnswers = {save.string()};
    ASSERT_TRUE(RestoreGameCommand(*again.game));
    ExpectRestored(game, *again.game);
    ++restored;
    if (::testing::Test::HasFailure()) return;
  }
  EXPECT_GT(restored, 10) << "the rounds should reach play often enough to save";
}

}  // namespace
}  // namespace tessaly
