// The busy world and a frontend that plays it tick by tick with keys drawn from a seed:
// the fixture of the tests that a game's state, copied, rewound or kept in a file, plays
// on exactly as the game it came from.
#pragma once

#include <algorithm>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "play/main_loop.h"
#include "state/game.h"
#include "state/keyboard.h"
#include "support/board_setup.h"
#include "support/world_fixture.h"

namespace tessaly::testing {

// A title board with creatures of its own; the start board with a bard that sings and opens
// a window as play starts, among monsters, objects and items; and a dark board behind the
// passage beside the start. `swapped` gives the walkers' programs to the builders and
// theirs to the walkers.
FixtureWorld BusyWorld(bool swapped);

// The keys of each tick, drawn from a seed of their own, so both games are given the same:
// in play mostly steps and shots, often held on over several ticks as a player holds them,
// now and then the pause, a torch, the sound key or a return to the title; an open window
// scrolled and now and then closed; a new game started from the title now and then.
// `leavesPlay` false: never the return to the title, so the game stays one game.
class KeySource {
 public:
  explicit KeySource(std::uint64_t seed, bool leavesPlay = true)
      : random_(seed), leavesPlay_(leavesPlay) {}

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
    if (pick < 89)
      return leavesPlay_ ? std::vector<int>{kKeyEscape}
                         : std::vector<int>{};  // back to the title, whose boards are decoded again
    if (pick < 90) return {'B'};
    if (pick < 92) return {'T'};
    return {};
  }

  Random random_;
  std::vector<int> last_;
  bool holdable_ = false;
  bool leavesPlay_ = true;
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
std::string DifferingParts(const PlayState& a, const PlayState& b);
void ExpectSameState(const PlayState& a, const PlayState& b, long tick);
// What the two games showed and played in their tick.
void ExpectSameTick(Frontend& original, Frontend& copy);
// Loads the busy world and plays until the bard's window is open, its music still queued,
// with the down key held.
void PlayUntilTheWindowOpens(Frontend& f, bool swapped = false);

}  // namespace tessaly::testing
