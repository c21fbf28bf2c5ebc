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
#include "support/play_world.h"
#include "support/world_fixture.h"

namespace tessaly {
namespace {

using testing::FixtureBoard;
using testing::FixtureCreature;
using testing::FixtureWorld;
using testing::TestGame;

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

// `swapped` gives the walkers' programs to the builders and theirs to the walkers.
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

// A title board with creatures of its own; the start board with a bard that sings and opens
// a window as play starts, among monsters, objects and items; and a dark board behind the
// passage beside the start.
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

// The keys of each tick, drawn from a seed of their own, so both games are given the same:
// in play mostly steps and shots, often held on over several ticks as a player holds them,
// now and then the pause, a torch, the sound key or a return to the title; an open window
// scrolled and now and then closed; a new game started from the title now and then.
class KeySource {
 public:
  explicit KeySource(std::uint64_t seed) : random_(seed) {}

  std::vector<int> Next(const Game& game) {
    const int pick = random_.Below(100);
    if (holdable_ && game.state.Mode == kModePlaying && pick < 50) return last_;
    last_ = Fresh(game, random_.Below(100));
    return last_;
  }

 private:
  std::vector<int> Fresh(const Game& game, int pick) {
    holdable_ = false;
    if (game.state.ScrollOpen) {
      if (pick < 6) return {kKeyEnter};
      if (pick < 30) return {kKeyDown};
      if (pick < 40) return {kKeyUp};
      return {};
    }
    if (game.state.Mode != kModePlaying)
      return pick < 4 ? std::vector<int>{'P'} : std::vector<int>{};
    static constexpr int kArrows[] = {kKeyLeft, kKeyRight, kKeyUp, kKeyDown};
    holdable_ = pick < 85;
    if (pick < 70) return {kArrows[pick % 4]};
    if (pick < 85) return {kKeyLeftShift, kArrows[pick % 4]};
    if (pick < 88) return {'P'};
    if (pick < 89) return {kKeyEscape};  // back to the title, whose boards are decoded again
    if (pick < 90) return {'B'};
    if (pick < 92) return {'T'};
    return {};
  }

  Random random_;
  std::vector<int> last_;
  bool holdable_ = false;
};

// A frontend and its game. Like a window it tells the game of a key once, when it goes
// down and when it comes up, and runs passes (each steps the music) until a tick has run.
struct Frontend {
  void Tick(const std::vector<int>& keys) {
    auto names = [](const std::vector<int>& list, int code) {
      return std::find(list.begin(), list.end(), code) != list.end();
    };
    for (int code : held)
      if (!names(keys, code)) KeyUp(game(), code);
    for (int code : keys)
      if (!names(held, code)) KeyDown(game(), code);
    held = keys;
    const long tick = game().loop.ticks;
    while (game().loop.ticks == tick) RunPass(game());
  }
  Game& game() { return *t.game; }
  // What the tick played; the record starts afresh.
  std::vector<std::pair<long, int>> TakeSounds() {
    std::vector<std::pair<long, int>> sounds;
    sounds.swap(t.platform.positionsPlayed);
    return sounds;
  }

  TestGame t;
  std::vector<int> held;
};

// The parts of the two states that differ, to say where a copy went its own way.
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

// What the two games showed and played in their tick.
void ExpectSameTick(Frontend& original, Frontend& copy) {
  const Game& a = original.game();
  const Game& b = copy.game();
  const long tick = a.loop.ticks;
  EXPECT_TRUE(a.screen.FrameAll == b.screen.FrameAll) << "tick " << tick;
  EXPECT_TRUE(a.screen.FrameBlinkOff == b.screen.FrameBlinkOff) << "tick " << tick;
  EXPECT_EQ(copy.TakeSounds(), original.TakeSounds()) << "tick " << tick;
  EXPECT_TRUE(a.state == b.state && a.loop == b.loop && a.random == b.random) << "tick " << tick;
}

// Loads the busy world and plays until the bard's window is open, its music still queued,
// with the down key held.
void PlayUntilTheWindowOpens(Frontend& f, bool swapped = false) {
  ASSERT_TRUE(testing::PlayFixtureWorld(f.t, BusyWorld(swapped)));
  f.Tick({kKeyDown});  // ends the entry pause
  for (int i = 0; i < 20 && !f.game().state.ScrollOpen; ++i) f.Tick({});
  ASSERT_TRUE(f.game().state.ScrollOpen) << "the bard's window is open";
  f.Tick({kKeyDown});
  ASSERT_TRUE(f.game().state.ScrollOpen);
  ASSERT_FALSE(f.game().music.MusicString.empty()) << "the bard's music is queued";
}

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
