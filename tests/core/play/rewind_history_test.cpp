// The rewind history: a game stepped back plays on exactly as the game did the first time,
// tick for tick, sound for sound and frame for frame, and the history starts afresh where a
// game does.
#include "play/rewind_history.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <utility>
#include <vector>

#include "format/catalogue.h"
#include "play/cheat_commands.h"
#include "play/main_loop.h"
#include "support/busy_play.h"
#include "support/play_world.h"

namespace tessaly {
namespace {

using testing::ExpectSameState;
using testing::Frontend;
using testing::KeySource;
using testing::PlayUntilTheWindowOpens;

// What one tick of the first run held and played.
struct PlayedTick {
  std::vector<int> keys;
  std::vector<std::pair<long, int>> sounds;
};

// A frontend whose passes the history takes note of.
struct Rewinder {
  Rewinder() {
    f.t.platform.onEventsHandled = [this] { history.PassStarting(f.game()); };
  }
  // Steps back `ticks` ticks; the frontend holds the keys the game held then.
  long Back(long ticks) {
    const long back = history.StepBack(f.game(), ticks);
    f.held.clear();
    for (int code = 0; code < 256; ++code)
      if (f.game().keyboard.held[static_cast<std::size_t>(code)]) f.held.push_back(code);
    return back;
  }
  Frontend f;
  RewindHistory history;
};

// The busy board, its window open and its music queued: 2,000 ticks played, then rewound
// in steps across key frames (one tick, a key frame's worth and more, five hundred, and as
// far as the history goes: back to the open window), each time meeting the very state the
// game had then; and played on from five hundred back with the same keys, it plays the same
// sounds and ends on the same state and screen as the game that never rewound.
TEST(RewindHistory, ARewoundGameIsTheGameItWasAndPlaysOnTheSame) {
  Rewinder r;
  Frontend straight;
  PlayUntilTheWindowOpens(r.f);
  PlayUntilTheWindowOpens(straight);
  r.history.Restart(r.f.game());
  r.f.TakeSounds();
  straight.TakeSounds();
  KeySource keys(21, false);
  constexpr long kTicks = 2000;
  // The ticks the test goes back to, counted from the start of the 2,000.
  const long kVisits[] = {1999, 1936, 1935, 1500};
  std::map<long, std::unique_ptr<PlayState>> kept;
  std::vector<PlayedTick> played;
  for (long i = 1; i <= kTicks; ++i) {
    PlayedTick tick{keys.Next(straight.game()), {}};
    straight.Tick(tick.keys);
    r.f.Tick(tick.keys);
    tick.sounds = straight.TakeSounds();
    ASSERT_EQ(r.f.TakeSounds(), tick.sounds) << "keeping the history changes nothing";
    for (long visit : kVisits)
      if (i == visit || i == 1) kept[i] = std::make_unique<PlayState>(straight.game());
    played.push_back(std::move(tick));
  }
  ASSERT_EQ(r.f.game().state.Mode, kModePlaying);
  ASSERT_EQ(r.history.TicksBack(r.f.game()), kTicks - 1);
  const long start = r.f.game().loop.ticks - kTicks;
  long at = kTicks;
  for (long visit : kVisits) {
    EXPECT_EQ(r.Back(at - visit), at - visit);
    at = visit;
    ExpectSameState(r.f.game(), *kept[visit], visit);
  }

  for (long i = 1501; i <= kTicks && !::testing::Test::HasFailure(); ++i) {
    r.f.Tick(played[static_cast<std::size_t>(i - 1)].keys);
    EXPECT_EQ(r.f.TakeSounds(), played[static_cast<std::size_t>(i - 1)].sounds) << "tick " << i;
  }
  ExpectSameState(r.f.game(), straight.game(), start + kTicks);
  EXPECT_TRUE(r.f.game().screen.FrameAll == straight.game().screen.FrameAll);

  // As far back as the history goes: the first tick, the bard's window still open.
  EXPECT_EQ(r.Back(kTicks * 2), kTicks - 1);
  ExpectSameState(r.f.game(), *kept[1], 1);
  EXPECT_EQ(r.history.TicksBack(r.f.game()), 0);
  EXPECT_EQ(r.Back(1), 0);
}

// A player beside lions: one bite on the last of its health kills it.
testing::FixtureWorld LionWorld() {
  testing::FixtureWorld world;
  world.header.StartBoard = 1;
  world.AddBoard("Title");
  testing::FixtureBoard& start = world.AddBoard("Den");
  start.PlacePlayer(30, 12);
  for (int x : {28, 32})
    start.AddCreatureOn(kLion, 0x0C,
                        testing::FixtureCreature::At(x, 12).WithCycle(1).WithParameters(9));
  return world;
}

TEST(RewindHistory, StepsBackAcrossADeath) {
  Rewinder r;
  ASSERT_TRUE(testing::PlayFixtureWorld(r.f.t, LionWorld()));
  r.f.game().state.health = 10;
  r.f.Tick({kKeyUp});
  for (int i = 0; i < 200 && r.f.game().state.health > 0; ++i) r.f.Tick({});
  ASSERT_EQ(r.f.game().state.health, 0) << "the lion killed the player";
  for (int i = 0; i < 20; ++i) r.f.Tick({});
  while (r.f.game().state.health == 0 && r.Back(1) == 1) {
  }
  EXPECT_GT(r.f.game().state.health, 0);
  EXPECT_EQ(r.f.game().state.Mode, kModePlaying);
}

// Where a game begins, the history does: after a world load, on the title and after the
// new game started from it, it reaches back no further than that.
TEST(RewindHistory, StartsAfreshWhereAGameBegins) {
  Rewinder r;
  ASSERT_TRUE(testing::PlayFixtureWorld(r.f.t, LionWorld()));
  for (int i = 0; i < 5; ++i) r.f.Tick({});
  ASSERT_GT(r.history.TicksBack(r.f.game()), 0);

  ASSERT_TRUE(testing::PlayFixtureWorld(r.f.t, testing::WorldWithAnEastExit(10, 10)));
  EXPECT_EQ(r.history.TicksBack(r.f.game()), 0) << "a world load";
  for (int i = 0; i < 5; ++i) r.f.Tick({});
  // Back to the end of the first tick the history saw.
  EXPECT_EQ(r.history.TicksBack(r.f.game()), 4);

  r.f.Tick({kKeyEscape});
  r.f.Tick({});
  ASSERT_EQ(r.f.game().state.Mode, kModeTitle);
  EXPECT_EQ(r.history.TicksBack(r.f.game()), 0) << "the title";
  r.f.Tick({'P'});
  r.f.Tick({});
  ASSERT_EQ(r.f.game().state.Mode, kModePlaying);
  EXPECT_LE(r.history.TicksBack(r.f.game()), 2) << "a new game";
}

// A cheat changes the game between two ticks; the history, told so, steps back to either
// side of it.
TEST(RewindHistory, StepsBackAcrossAChangeMadeBetweenTicks) {
  Rewinder r;
  bool changed = false;
  r.f.t.platform.onEventsHandled = [&] {
    r.history.PassStarting(r.f.game(), changed);
    changed = false;
  };
  ASSERT_TRUE(testing::PlayFixtureWorld(r.f.t, testing::WorldWithAnEastExit(10, 10)));
  for (int i = 0; i < 10; ++i) r.f.Tick({});
  const std::int16_t ammo = r.f.game().state.ammo;
  EnterCheat(r.f.game(), "ammo");
  changed = true;
  for (int i = 0; i < 10; ++i) r.f.Tick({});
  const std::int16_t cheated = r.f.game().state.ammo;
  ASSERT_GT(cheated, ammo);
  EXPECT_EQ(r.Back(5), 5);
  EXPECT_EQ(r.f.game().state.ammo, cheated);
  EXPECT_EQ(r.Back(10), 10);
  EXPECT_EQ(r.f.game().state.ammo, ammo);
}

// The history holds a minute at the speed played, and not much more: older moments go.
TEST(RewindHistory, KeepsAsManyTicksAsItIsToldToAndNoMore) {
  Rewinder r;
  r.history.SetMostTicks(TicksPerMinute(9));
  PlayUntilTheWindowOpens(r.f);
  KeySource keys(5, false);
  for (int i = 0; i < 1000; ++i) r.f.Tick(keys.Next(r.f.game()));
  ASSERT_EQ(r.f.game().state.Mode, kModePlaying);
  EXPECT_GE(r.history.TicksBack(r.f.game()), TicksPerMinute(9));
  EXPECT_LT(r.history.TicksBack(r.f.game()), TicksPerMinute(9) + RewindHistory::kPassesPerKeyFrame);
}

}  // namespace
}  // namespace tessaly
