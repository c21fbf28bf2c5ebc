#include "shell/replay_playback.h"

#include <algorithm>

#include "play/cheat_commands.h"
#include "state/game.h"
#include "state/keyboard.h"

namespace tessaly {

ReplayPlayback::ReplayPlayback(Recording recording, long startTick, long gameStart)
    : recording_(std::move(recording)), gameStart_(startTick + gameStart), stepEnd_(startTick) {}

bool ReplayPlayback::InTitle(const Game& game) const {
  return game.loop.ticks < gameStart_;
}

// As tessaly-run holds a step: keys of the step go down, keys of the step before that it
// does not name come up, and those it presses anew come up first.
void ReplayPlayback::Hold(Game& game, const KeyStep& step) {
  auto names = [](const std::vector<int>& keys, int code) {
    return std::find(keys.begin(), keys.end(), code) != keys.end();
  };
  for (int code : held_)
    if (!names(step.keys, code) || names(step.again, code)) KeyUp(game, code);
  for (int code : step.keys) KeyDown(game, code);
  held_ = step.keys;
  stepEnd_ = game.loop.ticks + step.count;
}

void ReplayPlayback::Release(Game& game) {
  Hold(game, KeyStep{});
}

void ReplayPlayback::Feed(Game& game) {
  if (finished_ || game.loop.ticks < stepEnd_) return;
  const std::vector<KeyStep>& steps = recording_.steps;
  while (next_ < steps.size()) {
    const KeyStep& step = steps[next_++];
    if (step.kind == KeyStep::Kind::Hold) {
      Hold(game, step);
      return;
    }
    // An empty cheat is a console closed with nothing typed.
    if (step.kind == KeyStep::Kind::Cheat) {
      if (!step.text.empty()) EnterCheat(game, step.text);
      game.state.GameActive = true;
    }
  }
  Release(game);
  finished_ = true;
}

}  // namespace tessaly
