// Records the game of the window tick by tick, in the form tessaly-run --replay plays: a
// recording begins at each world load (the one state a replay can rebuild) and is kept once
// a game has been played in it.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "headless/replay_file.h"

namespace tessaly {

class GameRecorder {
 public:
  // A world or saved game was just loaded and the random numbers seeded with `seed`; `hints`
  // were shown before.
  void Begin(std::string world, std::uint64_t worldHash, bool restored, std::uint64_t seed,
             const HintFlags& hints, long tick);
  // The tick numbered `tick` read `keys`. Ticks that read no keys count as "-".
  void KeysPolled(const std::array<bool, 256>& keys, long tick);
  // The tick numbered `tick` has ended with the key table `keys`: a key it read that is up
  // now was used up, and a replay must press it anew to have the next tick read it.
  void TickEnded(const std::array<bool, 256>& keys, long tick);
  // The cheat console closed after `tick` ticks: `text` was typed, empty when cancelled.
  void CheatTyped(const std::string& text, long tick);
  // The game went back to the end of tick `tick` (a rewind), its key table then `keys`: the
  // recording forgets the ticks after it, so it holds the game as it was finally played.
  void Rewound(long tick, const std::array<bool, 256>& keys);
  // A state was loaded after `tick` ticks: the recording starts again from it (`state`, the
  // bytes of its state file), in the same world. Take the game played before it first.
  void RestartFromState(std::vector<std::uint8_t> state, long tick);
  // A game started (P on the title) after `tick` ticks.
  void GameStarted(long tick);
  bool Active() const { return recording_.has_value(); }
  // The text of the recording so far, up to `tick` ticks, when a game was played in it since
  // the last one taken; the recording goes on (a quit to the title).
  std::optional<std::string> TakeGame(long tick);
  // As TakeGame; the recorder is then idle until the next Begin.
  std::optional<std::string> End(long tick);

 private:
  void CatchUp(long tick);

  std::optional<Recording> recording_;
  long begun_ = 0;
  long recordedTo_ = 0;
  std::optional<long> gameStart_;
  std::vector<int> lastKeys_;  // read by the tick recorded last
  std::vector<int> usedUp_;    // of those, the keys that tick used up
  // Set when the game met what a recording cannot hold; nothing after it is kept.
  std::string stopNote_;
};

// The line before the steps that tells where the game itself begins, for a viewer that
// skips the title: "# game from tick N".
std::optional<long> GameStartOf(std::string_view recordingText);

}  // namespace tessaly
