// A game's state copied into another game in the middle of play: the copy plays on exactly
// as the original, tick for tick, frame for frame and sound for sound, for as long as both
// are given the same keys; and a game put back to a state it kept plays the same again.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "display/scroll_window.h"
#include "format/catalogue.h"
#include "play/main_loop.h"
#include "state/game.h"
#include "state/keyboard.h"
#include "support/board_setup.h"
#include "support/busy_play.h"

namespace tessaly {
namespace {

using testing::ExpectSameState;
using testing::ExpectSameTick;
using testing::Frontend;
using testing::KeySource;
using testing::PlayUntilTheWindowOpens;
using testing::TestGame;

// What a run went through, so the tests show what they claim.
struct Seen {
  bool windowClosed = false;
  bool darkBoard = false;
  bool title = false;
  long sounds = 0;
  void Note(const Game& game, std::size_t soundsOfTick) {
    windowClosed |= !game.state.ScrollOpen;
    darkBoard |= game.state.CurrentBoard == 3;
    title |= game.state.Mode == kModeTitle;
    sounds += static_cast<long>(soundsOfTick);
  }
  void ExpectAll(long leastSounds) const {
    EXPECT_TRUE(windowClosed);
    EXPECT_TRUE(darkBoard);
    EXPECT_TRUE(title) << "a return to the title, whose boards are decoded from the file";
    EXPECT_GE(sounds, leastSounds);
  }
};

TEST(GameCopy, PlaysOnTickForTickAsTheGameItCameFrom) {
  Frontend original, copied;
  PlayUntilTheWindowOpens(original);
  // The game copied into is in the middle of a game of its own, with its own screen and
  // its own program index, made from other programs in the same slots.
  PlayUntilTheWindowOpens(copied, true);
  KeySource otherKeys(7);
  for (int i = 0; i < 50; ++i) copied.Tick(otherKeys.Next(copied.game()));
  Game& a = original.game();
  Game& b = copied.game();
  b.CopyStateOf(a);
  // The keys the frontend holds go with the state: only the frontend lets them up.
  copied.held = original.held;
  ExpectSameState(a, b, a.loop.ticks);
  EXPECT_EQ(b.worldFile.data(), a.worldFile.data()) << "the world file is shared, not copied";
  original.TakeSounds();
  copied.TakeSounds();

  KeySource keys(33);
  Seen seen;
  for (int i = 1; i <= 2000 && !::testing::Test::HasFailure(); ++i) {
    const std::vector<int> held = keys.Next(a);
    original.Tick(held);
    copied.Tick(held);
    seen.Note(a, original.t.platform.positionsPlayed.size());
    ExpectSameTick(original, copied);
    if (i % 100 == 0) ExpectSameState(a, b, a.loop.ticks);
  }
  ExpectSameState(a, b, a.loop.ticks);
  if (!::testing::Test::HasFailure()) seen.ExpectAll(300);
}

// A picture's fingerprint: six hundred frames whole would take 170 MB.
std::size_t Fingerprint(const Frame& frame) {
  const std::string_view bytes(reinterpret_cast<const char*>(frame.data()), frame.size());
  return std::hash<std::string_view>{}(bytes);
}

// What a tick of the first run left, to be met again after the rewind.
struct TickRecord {
  std::vector<int> keys;
  std::vector<std::pair<long, int>> sounds;
  GameState state;
  LoopState loop;
  Random random;
  std::size_t frame = 0;
};

// The state alone, put back into the game that went on from it, plays the same ticks and
// sounds again; once the board has been drawn whole, the same frames too.
TEST(GameCopy, ARewoundGamePlaysItsTicksAgain) {
  Frontend f;
  PlayUntilTheWindowOpens(f);
  Game& game = f.game();
  const auto kept = std::make_unique<PlayState>(game);
  const std::vector<int> keptKeys = f.held;
  f.TakeSounds();
  KeySource keys(4);
  std::vector<TickRecord> played;
  Seen seen;
  for (int i = 0; i < 600; ++i) {
    TickRecord tick;
    tick.keys = keys.Next(game);
    f.Tick(tick.keys);
    tick.sounds = f.TakeSounds();
    seen.Note(game, tick.sounds.size());
    tick.state = game.state;
    tick.loop = game.loop;
    tick.random = game.random;
    tick.frame = Fingerprint(game.screen.FrameAll);
    played.push_back(std::move(tick));
  }
  seen.ExpectAll(30);
  const auto end = std::make_unique<PlayState>(game);

  game.TakeState(*kept);
  f.held = keptKeys;
  bool drawnWhole = false;
  for (const TickRecord& tick : played) {
    f.Tick(tick.keys);
    const long at = game.loop.ticks;
    EXPECT_EQ(f.TakeSounds(), tick.sounds) << "tick " << at;
    EXPECT_TRUE(game.state == tick.state && game.loop == tick.loop && game.random == tick.random)
        << "tick " << at;
    // The window it was taken with is drawn when it next changes; once it has closed, the
    // board under it has been drawn with the rest.
    drawnWhole |= !game.state.ScrollOpen;
    if (drawnWhole) {
      EXPECT_EQ(Fingerprint(game.screen.FrameAll), tick.frame) << "tick " << at;
    }
    if (::testing::Test::HasFailure()) break;
  }
  ExpectSameState(game, *end, game.loop.ticks);
}

// Two tiles alike in element and colour can look different (an object's character): a game
// that takes another's state draws every tile again, whatever it drew there before.
TEST(GameCopy, ATakenStateIsDrawnWholeAtTheNextRedraw) {
  TestGame original, taker;
  testing::PutCreature(*original.game, 1, 2, kObject, 10, 10).P1 = 'A';
  testing::PutCreature(*taker.game, 1, 2, kObject, 10, 10).P1 = 'B';
  for (TestGame* t : {&original, &taker}) {
    t->game->board(1).ColorGrid(10, 10) = 0x0F;
    t->Play();
    testing::TickWith(*t->game, {});
  }
  ASSERT_FALSE(original.game->screen.FrameAll == taker.game->screen.FrameAll);
  taker.game->TakeState(*original.game);
  testing::TickWith(*original.game, {});
  testing::TickWith(*taker.game, {});
  EXPECT_TRUE(original.game->screen.FrameAll == taker.game->screen.FrameAll);
  EXPECT_TRUE(original.game->screen.FrameBlinkOff == taker.game->screen.FrameBlinkOff);
}

// The status row, the first pixel rows of the bottom-up buffer.
bool SameStatusRow(const Game& a, const Game& b) {
  constexpr std::size_t kStatusBytes = std::size_t{kCellHeight} * kScreenWidth;
  return std::equal(a.screen.FrameAll.begin(), a.screen.FrameAll.begin() + kStatusBytes,
                    b.screen.FrameAll.begin());
}

// A tick under an open window draws neither the board nor the status line; the status line
// of a taken state is painted all the same, as the tick ends.
TEST(GameCopy, ATakenStatePaintsItsStatusLineUnderAnOpenWindow) {
  TestGame original, taker;
  original.game->state.health = 50;
  for (TestGame* t : {&original, &taker}) {
    t->Play();
    testing::TickWith(*t->game, {});
  }
  ASSERT_FALSE(SameStatusRow(*original.game, *taker.game));
  ShowTextWindow(*original.game, "Two\rlines", 0);
  taker.game->TakeState(*original.game);
  testing::TickWith(*original.game, {});
  testing::TickWith(*taker.game, {});
  ASSERT_TRUE(taker.game->state.ScrollOpen);
  EXPECT_TRUE(SameStatusRow(*original.game, *taker.game));
}

}  // namespace
}  // namespace tessaly
