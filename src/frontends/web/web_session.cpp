#include "web/web_session.h"

#include <algorithm>
#include <filesystem>

#include "desktop/desktop_open.h"
#include "headless/key_script.h"
#include "headless/script_player.h"
#include "headless/state_json.h"
#include "play/cheat_commands.h"
#include "play/file_commands.h"
#include "play/main_loop.h"
#include "play/make_game.h"
#include "play/world_reader.h"
#include "sound/sound_effects.h"
#include "state/keyboard.h"
#include "web/page_calls.h"

namespace tessaly::web {

namespace {

// The offered name of a saved game: the world file's own name with ".sav".
std::string SaveNameFor(const std::string& worldFile) {
  std::string name = std::filesystem::path(worldFile).stem().string();
  return (name.empty() ? "game" : name) + ".sav";
}

}  // namespace

WebSession::WebSession(std::uint64_t seed) : game_(MakeGame(platform_.seams())) {
  platform_.clock = &game_->loop.ticks;
  game_->random.Seed(seed);
  StartUp(*game_);
  platform_.onEventsHandled = [this] { KeepHistory(); };
}

void WebSession::Open(const std::string& path) {
  // A refused file has shown its "File Error" box.
  Queue([this, path] { static_cast<void>(OpenFromDesktop(*game_, path)); });
}

void WebSession::Picked(const std::string& path, bool savedGame) {
  Queue([this, path, savedGame] {
    platform_.dialogAnswers.push_back(path);
    if (savedGame)
      RestoreGameCommand(*game_);
    else
      LoadWorldCommand(*game_);
  });
}

void WebSession::SaveGame() {
  Queue([this] {
    platform_.saveName = SaveNameFor(game_->state.WorldFileName);
    SaveGameCommand(*game_);
    HandOverDownload();
  });
}

// The saved game was written to the page's memory; the browser takes it from there.
void WebSession::HandOverDownload() {
  const std::string path = std::move(platform_.pendingDownload);
  platform_.pendingDownload.clear();
  if (path.empty()) return;
  const auto bytes = ReadWorldBytes(path);
  if (!bytes) return;
  std::error_code ignored;
  std::filesystem::remove(path, ignored);
  PageDownload(std::filesystem::path(path).filename().string(), bytes->data(), bytes->size());
}

void WebSession::ToggleSound() {
  Queue([this] { tessaly::ToggleSound(*game_); });
}

void WebSession::SetSpeed(int speed) {
  if (speed < 1 || speed > 9) return;
  Queue([this, speed] { game_->loop.Speed = static_cast<std::uint8_t>(speed); });
}

void WebSession::Cheat(const std::string& text) {
  changedOutside_ = true;
  EnterCheat(*game_, text);
  CheatConsoleClosed();
}

void WebSession::CheatConsoleClosed() {
  game_->state.GameActive = true;
}

void WebSession::Key(int code, bool down) {
  if (down)
    keysDown_.insert(code);
  else
    keysDown_.erase(code);
  if (!down) {
    KeyUp(*game_, code);
    return;
  }
  // A key after a key script has ended plays on from there.
  scriptEnded_ = false;
  KeyDown(*game_, code);
}

void WebSession::Controller(const ControllerState& state) {
  std::vector<int> keys = ControllerKeys(state, game_->state.ScrollOpen, controllerHeld_);
  FollowShoulders(keys);
  for (int code : controllerHeld_)
    if (std::find(keys.begin(), keys.end(), code) == keys.end()) Key(code, false);
  for (int code : keys)
    if (std::find(controllerHeld_.begin(), controllerHeld_.end(), code) == controllerHeld_.end())
      Key(code, true);
  controllerHeld_ = std::move(keys);
}

void WebSession::Foreground(bool foreground) {
  SetForeground(*game_, foreground);
}

int WebSession::Pass() {
  if (scriptEnded_) return kPassIdle;
  platform_.nextInterval = 10;
  if (rewinding_ && platform_.queued.empty())
    if (const int next = RewindStep()) return next;
  RunPass(*game_);
  if (game_->loop.quitRequested) return kPassQuit;
  FileMenuOpened(*game_);
  if (!game_->loop.entered && platform_.queued.empty()) return kPassIdle;
  return platform_.queued.empty() && !fastForward_ ? platform_.nextInterval : 0;
}

std::string WebSession::PlayScript(const std::string& worldPath, const std::string& text) {
  const KeyScript script = ParseKeyScript(text);
  if (script.error)
    return "line " + std::to_string(script.error->line) + ": " + script.error->reason;
  platform_.scripted = true;
  platform_.dialogAnswers.push_back(worldPath);
  LoadWorldCommand(*game_);
  ScriptPlayer player(*game_, platform_);
  player.KeepHistoryFor(script.steps);
  for (const KeyStep& step : script.steps) {
    if (game_->loop.quitRequested) break;
    player.Play(step);
  }
  player.Hold({}, 0);
  // The script's player took the passes' hook for its own history while it played.
  platform_.onEventsHandled = [this] { KeepHistory(); };
  platform_.scripted = false;
  scriptEnded_ = true;
  return {};
}

bool WebSession::ShowFrame() {
  if (platform_.presents == presentsSeen_ && scriptEnded_ == scriptEndShown_) return false;
  presentsSeen_ = platform_.presents;
  scriptEndShown_ = scriptEnded_;
  const Frame& frame = scriptEnded_ ? game_->screen.FrameAll : platform_.LastFrame();
  return picture_.Show(frame, platform_.palette ? *platform_.palette : game_->screen.palette);
}

std::string WebSession::State() {
  return StateJson(*game_, RunRecord{&platform_.messageBoxes, &platform_.positionsPlayed});
}

}  // namespace tessaly::web
