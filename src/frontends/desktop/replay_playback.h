// Plays a recording back in the window: before each pass it holds the keys of the step the
// game has reached and types its cheats, exactly as tessaly-run --replay does.
#pragma once

#include <vector>

#include "headless/replay_file.h"

namespace tessaly {

struct Game;

class ReplayPlayback {
 public:
  // `startTick` is the game tick at which the recording's world was loaded.
  ReplayPlayback(Recording recording, long startTick, long gameStart);
  // The playback walks its own recording.
  ReplayPlayback(const ReplayPlayback&) = delete;
  ReplayPlayback& operator=(const ReplayPlayback&) = delete;
  // Applies the steps whose time has come; call before the keys of the next tick are read.
  void Feed(Game& game);
  // Every step has been played.
  bool Finished() const { return finished_; }
  // The title before the game is run through at speed.
  bool InTitle(const Game& game) const;
  const Recording& recording() const { return recording_; }
  // Lets go of the keys the playback holds.
  void Release(Game& game);

 private:
  void Hold(Game& game, const KeyStep& step);

  Recording recording_;
  long gameStart_;
  KeySteps::Iterator next_;
  long stepEnd_;
  std::vector<int> held_;
  bool finished_ = false;
};

}  // namespace tessaly
