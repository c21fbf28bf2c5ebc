/*
 * Turns key-script steps into key events and main-loop passes. Play hands a step to its handler: a
 * hold changes the keys and runs passes until enough ticks have gone by, while an answer only
 * queues for a later dialog. Once KeepHistory has run, the platform's callback feeds both the
 * history and a parallel list of pass marks, which Rewind uses to cut the platform's records. A
 * rewind or a state load can change the game's keyboard, so held_ is then read back from it.
 */
#include "headless/script_player.h"

#include <algorithm>

#include "play/cheat_commands.h"
#include "play/main_loop.h"
#include "play/rewind_history.h"
#include "play/state_file.h"
#include "state/game.h"
#include "state/keyboard.h"

namespace tessaly {

ScriptPlayer::ScriptPlayer(Game& game, HeadlessPlatform& platform)
    : game_(game), platform_(platform) {}

ScriptPlayer::~ScriptPlayer() {
  // The callback captures `this` and the platform is only borrowed, so left in place it could call
  // into a destroyed player.
  platform_.onEventsHandled = nullptr;
}

void ScriptPlayer::KeepHistory() {
  if (history_) return;
  history_ = std::make_unique<RewindHistory>();
  platform_.onEventsHandled = [this] {
    history_->PassStarting(game_);
    MarkPass();
  };
}

void ScriptPlayer::KeepHistoryFor(const KeySteps& steps) {
  for (const KeyStep& step : steps)
    if (step.kind == KeyStep::Kind::Rewind) return KeepHistory();
}

void ScriptPlayer::MarkPass() {
  passMarks_.push_back({game_.loop.ticks, platform_.positionsStarted, platform_.messageBoxesShown});
  const long reach = history_->MostTicks() + RewindHistory::kPassesPerKeyFrame;
  while (passMarks_.front().ticks < game_.loop.ticks - reach) passMarks_.pop_front();
}

long ScriptPlayer::Rewind(long ticks) {
  if (!history_) return 0;
  const long back = history_->StepBack(game_, ticks);
  if (back == 0) return 0;
  // The first pass after the tick now last began where the platform's records are cut.
  while (!passMarks_.empty() && passMarks_.back().ticks >= game_.loop.ticks) {
    const PassMark mark = passMarks_.back();
    passMarks_.pop_back();
    // Only the oldest mark popped cuts the records. With marks at ticks 9, 9, 10, 10, 11 and a
    // rewind to tick 10, the last three go, and the first 10 gives the counts to cut to.
    if (passMarks_.empty() || passMarks_.back().ticks < game_.loop.ticks)
      platform_.ForgetSince(mark.positions, mark.boxes);
  }
  FollowHeldKeys();
  return back;
}

void ScriptPlayer::LoadState(const PlayState& state) {
  game_.TakeState(state);
  if (history_) history_->Restart(game_);
  FollowHeldKeys();
}

void ScriptPlayer::FollowHeldKeys() {
  held_.clear();
  for (int code = 0; code < 256; ++code)
    if (game_.keyboard.held[static_cast<std::size_t>(code)]) held_.push_back(code);
}

StepPlayed ScriptPlayer::PlayStateLoad(const std::string& slot) {
  StepPlayed played;
  const auto kept = slots_.find(slot);
  if (kept == slots_.end()) {
    played.problem = "no state was saved in slot \"" + slot + "\"";
    return played;
  }
  auto state = DecodeStateFile(kept->second, game_.worldFile);
  if (!state) {
    played.problem = "the state of slot \"" + slot + "\" is refused: " + state.reason();
    return played;
  }
  LoadState(**state);
  return played;
}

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
    case KeyStep::Kind::Rewind:
      played.rewound = Rewind(step.count);
      // Rewind also returns 0 when it could not go back at all, so the missing history is tested
      // by itself.
      if (!history_) played.problem = "the run keeps no history to rewind";
      break;
    case KeyStep::Kind::StateSave:
      slots_[step.text] = EncodeStateFile(game_, 0);
      break;
    case KeyStep::Kind::StateLoad:
      played = PlayStateLoad(step.text);
      break;
  }
  return played;
}

void ChangeHeldKeys(Game& game, std::vector<int>& held, const std::vector<int>& keys,
                    const std::vector<int>& again) {
  auto names = [](const std::vector<int>& list, int code) {
    return std::find(list.begin(), list.end(), code) != list.end();
  };
  // Releases go out before presses: from held {1, 2} to keys {2, 3} with again {2}, 1 and 2 come
  // up, then 2 and 3 go down.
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
  // The target is in ticks, not passes, so a pass that completes no tick just leads to another.
  const long target = game_.loop.ticks + count;
  while (game_.loop.ticks < target && game_.loop.entered && !game_.loop.quitRequested)
    RunPass(game_);
}

bool ScriptPlayer::TypeCheat(std::string_view text) {
  // A console is open while more were shown than closed here. With 2 shown and 1 closed the text
  // is taken and the count becomes 2; another cheat is then refused until a third console is
  // shown.
  if (platform_.cheatConsoleShown <= consolesClosed_) return false;
  if (!text.empty()) EnterCheat(game_, text);
  ++consolesClosed_;
  game_.state.GameActive = true;
  return true;
}

}  // namespace tessaly
