#include "headless/script_player.h"

#include <algorithm>

#include "play/cheat_commands.h"
#include "play/main_loop.h"
#include "state/game.h"
#include "state/keyboard.h"

namespace tessaly {

StepPlayed ScriptPlayer::Play(const KeyStep& step) {
  StepPlayed played;
  switch (step.kind) {
    case KeyStep::Kind::Hold:
      played.ticks = Hold(step.keys, step.count);
      break;
    case KeyStep::Kind::Answer:
      platform_.dialogAnswers.push_back(step.text);
      break;
    case KeyStep::Kind::Cheat:
      played.cheatTyped = TypeCheat(step.text);
      break;
  }
  return played;
}

long ScriptPlayer::Hold(const std::vector<int>& keys, long ticks) {
  for (int code : held_)
    if (std::find(keys.begin(), keys.end(), code) == keys.end()) KeyUp(game_, code);
  for (int code : keys) KeyDown(game_, code);
  held_ = keys;
  const long start = game_.loop.ticks;
  RunTicks(ticks);
  return game_.loop.ticks - start;
}

void ScriptPlayer::RunTicks(long count) {
  const long target = game_.loop.ticks + count;
  while (game_.loop.ticks < target && game_.loop.entered && !game_.loop.quitRequested)
    RunPass(game_);
}

bool ScriptPlayer::TypeCheat(std::string_view text) {
  if (platform_.cheatConsoleShown <= consolesClosed_) return false;
  EnterCheat(game_, text);
  ++consolesClosed_;
  game_.state.GameActive = true;
  return true;
}

}  // namespace tessaly
