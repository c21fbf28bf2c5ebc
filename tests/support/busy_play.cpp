#include "support/busy_play.h"

#include <gtest/gtest.h>

#include "format/catalogue.h"
#include "support/play_world.h"

namespace tessaly::testing {

namespace {

// Sings, then opens a window with a choice, then wanders and sings now and then.
constexpr const char* kBard =
    "@bard\r#play qcdefgab+c-bagfedc\r#play icegcegcegcegceg\r"
    "Welcome to the busy board.\rIts creatures never rest.\r!more;Tell me more\r!;Nothing\r"
    ":loop\r/rnd\r/rnd\r#play tcec\r/rnd\r#send loop\r"
    ":more\rThey walk, shoot, build and sing.\r#send loop";
// Draws on the random source, shoots, counts and changes its own program.
constexpr const char* kWalker =
    "@walker\r:loop\r?rnd\r?rndp seek\r#if blocked seek #shoot seek\r#give score 1\r"
    "#zap loop\r#restore loop\r#send loop";
// Changes tiles around it and its own look.
constexpr const char* kBuilder =
    "@builder\r:loop\r#put rnd gem\r#change gem ammo\r#char 2\r/rnd\r#char 1\r"
    "#if any ammo #set built\r#throwstar seek\r#clear built\r#send loop";

void AddBusyCreatures(FixtureBoard& board, bool swapped) {
  const int items[] = {kGem, kAmmo, kTorch, kEnergizer, kKey, kDoor, kBoulder, kBreakable};
  for (int i = 0; i < 8; ++i) board.SetTile(6 + 6 * i, 20, items[i], i == 5 ? 0x1F : 0x0A);
  for (int x = 40; x <= 50; ++x) board.SetTile(x, 5, kWater, 0x19);
  const struct {
    int element, colour, x, y, cycle, p1, p2;
  } monsters[] = {
      {kLion, 0x0C, 10, 6, 2, 5, 0},     {kTiger, 0x0B, 50, 15, 2, 5, 4},
      {kRuffian, 0x0D, 20, 16, 1, 5, 5}, {kBear, 0x06, 8, 14, 3, 5, 0},
      {kShark, 0x07, 45, 5, 3, 5, 0},    {kSpinningGun, 0x0F, 25, 4, 2, 5, 5},
      {kSlime, 0x0A, 55, 22, 3, 2, 0},   {kDuplicator, 0x0F, 56, 8, 3, 0, 4},
  };
  for (const auto& m : monsters)
    board.AddCreatureOn(
        m.element, m.colour,
        FixtureCreature::At(m.x, m.y).WithCycle(m.cycle).WithParameters(m.p1, m.p2));
  for (int i = 0; i < 6; ++i) {
    board.AddCreatureOn(kObject, 0x0E,
                        FixtureCreature::At(5 + 9 * i, 10)
                            .WithCycle(2)
                            .WithParameters(1 + i)
                            .WithCode((i % 2 == 0) != swapped ? kWalker : kBuilder));
  }
  board.AddCreatureOn(kScroll, 0x0F, FixtureCreature::At(58, 3).WithCode("A scroll\rof two lines"));
  board.AddCreatureOn(kTransporter, 0x0F, FixtureCreature::At(30, 18).WithStep(1, 0));
}

}  // namespace

FixtureWorld BusyWorld(bool swapped) {
  FixtureWorld world;
  world.header.StartBoard = 1;
  world.header.ammo = 50;
  world.header.torches = 3;
  FixtureBoard& title = world.AddBoard("Title");
  AddBusyCreatures(title, swapped);
  FixtureBoard& start = world.AddBoard("Start");
  AddBusyCreatures(start, swapped);
  start.AddCreatureOn(kObject, 0x0F, FixtureCreature::At(30, 8).WithCycle(1).WithCode(kBard));
  start.AddCreatureOn(kPassage, 0x1F,
                      FixtureCreature::At(33, 13).WithCycle(0).WithParameters(0, 0, 2));
  start.exitEast = 2;
  FixtureBoard& dark = world.AddBoard("Dark");
  AddBusyCreatures(dark, swapped);
  dark.dark = true;
  dark.AddCreatureOn(kPassage, 0x1F,
                     FixtureCreature::At(33, 13).WithCycle(0).WithParameters(0, 0, 1));
  dark.exitWest = 1;
  return world;
}

std::string DifferingParts(const PlayState& a, const PlayState& b) {
  std::string parts;
  auto note = [&](bool same, const std::string& name) {
    if (!same) parts += " " + name;
  };
  note(a.worldFile == b.worldFile && a.worldOpen == b.worldOpen, "worldFile");
  note(a.header == b.header && a.BoardOffsets == b.BoardOffsets, "header");
  for (int n = 1; n <= kBoardCount; ++n) {
    note(a.board(n) == b.board(n), "board" + std::to_string(n));
    note(a.creatures[n - 1] == b.creatures[n - 1] && a.CreatureAt(n) == b.CreatureAt(n),
         "creatures" + std::to_string(n));
  }
  note(a.state == b.state, "state");
  note(a.loop == b.loop, "loop");
  note(a.keyboard == b.keyboard, "keyboard");
  note(a.scroll == b.scroll, "scroll");
  note(a.sound == b.sound && a.music == b.music, "sound");
  note(a.options == b.options && a.script == b.script, "options");
  note(a.random == b.random, "random");
  return parts.empty() ? " (a part not named here)" : parts;
}

void ExpectSameState(const PlayState& a, const PlayState& b, long tick) {
  if (!(a == b))
    ADD_FAILURE() << "tick " << tick << ": the states differ in" << DifferingParts(a, b);
}

void ExpectSameTick(Frontend& original, Frontend& copy) {
  const Game& a = original.game();
  const Game& b = copy.game();
  const long tick = a.loop.ticks;
  EXPECT_TRUE(a.screen.FrameAll == b.screen.FrameAll) << "tick " << tick;
  EXPECT_TRUE(a.screen.FrameBlinkOff == b.screen.FrameBlinkOff) << "tick " << tick;
  EXPECT_EQ(copy.TakeSounds(), original.TakeSounds()) << "tick " << tick;
  EXPECT_TRUE(a.state == b.state && a.loop == b.loop && a.random == b.random) << "tick " << tick;
}

void PlayUntilTheWindowOpens(Frontend& f, bool swapped) {
  ASSERT_TRUE(PlayFixtureWorld(f.t, BusyWorld(swapped)));
  f.Tick({kKeyDown});  // ends the entry pause
  for (int i = 0; i < 20 && !f.game().state.ScrollOpen; ++i) f.Tick({});
  ASSERT_TRUE(f.game().state.ScrollOpen) << "the bard's window is open";
  f.Tick({kKeyDown});
  ASSERT_TRUE(f.game().state.ScrollOpen);
  ASSERT_FALSE(f.game().music.MusicString.empty()) << "the bard's music is queued";
}

}  // namespace tessaly::testing
