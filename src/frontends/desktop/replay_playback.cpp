/*
 * Walks a recording's steps against the game's tick counter. Feed does nothing until the current
 * hold is over, then types the cheats it meets and stops at the next hold; after the last step it
 * lets the keys go.
 */
#include "desktop/replay_playback.h"

#include "headless/script_player.h"
#include "play/cheat_commands.h"
#include "state/game.h"
#include "state/keyboard.h"

namespace tessaly {

ReplayPlayback::ReplayPlayback(Recording recording, long startTick, long gameStart)
    : recording_(std::move(recording)),
      gameStart_(startTick + gameStart),
      next_(recording_.steps.begin()),
      stepEnd_(startTick) {}

bool ReplayPlayback::InTitle(const Game& game) const {
  return game.loop.ticks < gameStart_;
}

// As tessaly-run holds a step.
void ReplayPlayback::Hold(Game& game, const KeyStep& step) {
  ChangeHeldKeys(game, held_, step.keys, step.again);
  // A step of 5 ticks begun at tick 100 lasts until Feed is called at tick 105.
  stepEnd_ = game.loop.ticks + step.count;
}

void ReplayPlayback::Release(Game& game) {
  Hold(game, KeyStep{});
}

void ReplayPlayback::Feed(Game& game) {
  if (finished_ || game.loop.ticks < stepEnd_) return;
  for (; next_ != recording_.steps.end(); ++next_) {
    const KeyStep& step = *next_;
    if (step.kind == KeyStep::Kind::Hold) {
      Hold(game, step);
      // Returning skips the loop's own increment, and without this one the same hold would begin
      // again.
      ++next_;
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
