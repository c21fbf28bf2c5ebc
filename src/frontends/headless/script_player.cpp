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
      played.ticks = Hold(step.keys, step.count, step.again);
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

void ChangeHeldKeys(Game& game, std::vector<int>& held, const std::vector<int>& keys,
                    const std::vector<int>& again) {
  auto names = [](const std::vector<int>& list, int code) {
    return std::find(list.begin(), list.end(), code) != list.end();
  };
  for (int code : held)
    if (!names(keys, code) || names(again, code)) KeyUp(game, code);
  for (int code : keys) KeyDown(game, code);
  held = keys;
}

long ScriptPlayer::Hold(const std::vector<int>& keys, long ticks, const std::vector<int>& again) {
  ChangeHeldKeys(game_, held_, keys, again);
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
  if (!text.empty()) EnterCheat(game_, text);
  ++consolesClosed_;
  game_.state.GameActive = true;
  return true;
}

}  // namespace tessaly
