// Rewind (R held), save states and fast-forward on the page, as the desktop has them: the
// core's history and state files, with the page keeping the states in the browser.
#include <cstdio>
#include <nlohmann/json.hpp>

#include "display/board_view.h"
#include "display/scroll_window.h"
#include "play/main_loop.h"
#include "play/state_file.h"
#include "state/keyboard.h"
#include "web/web_session.h"

namespace tessaly::web {

void WebSession::KeepHistory() {
  // A minute at the speed played: in fast-forward too, as many ticks as a minute of it.
  history_.SetMostTicks(TicksPerMinute(game_->loop.Speed));
  history_.PassStarting(*game_, platform_.commandsRan || changedOutside_);
  changedOutside_ = false;
}

void WebSession::HoldRewind(bool held) {
  rewinding_ = held && game_->state.Mode == kModePlaying;
}

void WebSession::ToggleFastForward() {
  fastForward_ = !fastForward_;
}

int WebSession::RewindStep() {
  if (history_.StepBack(*game_, 1) == 0) return 0;
  FollowHeldKeys();
  PresentScreen(*game_, game_->loop.BlinkPhase);
  return TickMilliseconds(*game_);
}

void WebSession::FollowHeldKeys() {
  std::set<int> held(keysDown_);
  held.insert(controllerHeld_.begin(), controllerHeld_.end());
  HoldKeys(*game_, held);
}

// The shoulders are the page's, not the game's: left held rewinds, right toggles.
void WebSession::FollowShoulders(std::vector<int>& keys) {
  const ControllerShoulders::Change change = shoulders_.Follow(keys);
  if (change.rewindChanged) HoldRewind(change.rewindHeld);
  if (change.fastPressed) ToggleFastForward();
}

std::string WebSession::WorldHash() const {
  if (!game_->loop.entered) return {};
  char text[17];
  std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(WorldHashOf(*game_)));
  return text;
}

std::string WebSession::SaveState(std::int64_t savedAt) {
  if (game_->state.Mode != kModePlaying) return "A state is saved during play";
  stateBytes_ = EncodeStateFile(*game_, savedAt);
  return {};
}

std::string WebSession::StateSummary() const {
  const auto info = ReadStateFileInfo(stateBytes_);
  if (!info) return "null";
  return nlohmann::json{{"board", PageText(info->boardName)}, {"ticks", info->ticks}}.dump();
}

std::string WebSession::LoadState(const std::vector<std::uint8_t>& bytes) {
  if (!game_->loop.entered) return "States are kept for the world being played";
  auto state = DecodeStateFile(bytes, game_->worldFile);
  if (!state) return state.reason();
  game_->TakeState(**state);
  history_.Restart(*game_);
  changedOutside_ = true;
  scriptEnded_ = false;
  FollowHeldKeys();
  // The loaded game shows at once, its window over its board.
  RedrawBoard(*game_, game_->state.CurrentBoard);
  if (game_->state.ScrollOpen) RedrawTextWindow(*game_);
  PresentScreen(*game_, game_->loop.BlinkPhase);
  return {};
}

}  // namespace tessaly::web
