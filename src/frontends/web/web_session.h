// One game on the page: its platform, the commands the page sends between passes, and the
// key-script mode that plays a script at full speed and stops at its end.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "desktop/controller_keys.h"
#include "state/game.h"
#include "web/screen_picture.h"
#include "web/web_platform.h"

namespace tessaly::web {

// What a pass tells the page about the next one.
inline constexpr int kPassIdle = -1;  // nothing moves until the page sends a command
inline constexpr int kPassQuit = -2;  // the game asked to end

class WebSession {
 public:
  explicit WebSession(std::uint64_t seed);

  // Opens a world or saved game at `path` as a file dropped on the window does.
  void Open(const std::string& path);
  // The file the player picked in the picker that Load World or Restore Game opened.
  void Picked(const std::string& path, bool savedGame);
  void SaveGame();
  void ToggleSound();
  void SetSpeed(int speed);
  void Cheat(const std::string& text);
  void CheatConsoleClosed();
  void Key(int code, bool down);
  // The game controllers as they stand now, read as the desktop reads its own.
  void Controller(const ControllerState& state);
  void Foreground(bool foreground);

  // One pass of the main loop; the milliseconds to the next, or kPassIdle / kPassQuit.
  int Pass();
  // Loads the world as Load World does and plays `script` at full speed; the reason when
  // the script cannot be read, empty otherwise. The loop stays stopped afterwards.
  std::string PlayScript(const std::string& worldPath, const std::string& script);

  // The screen as RGBA bytes, 600 x 468 from the top, in a buffer that stays where it is:
  // the frame shown last, or the whole screen (as a screenshot holds it) once a key script
  // has ended. The version changes only when those bytes did (ShowFrame made them again).
  const std::uint8_t* Rgba() const { return picture_.Rgba(); }
  long FrameVersion() const { return picture_.Version(); }
  ScreenRows TakeChangedRows() { return picture_.TakeChangedRows(); }
  // Brings the bytes up to the screen; true when they changed.
  bool ShowFrame();
  int Speed() const { return game_->loop.Speed; }
  long WorldsLoaded() const { return static_cast<long>(game_->state.worldsLoaded); }
  long Presents() const { return platform_.presents; }
  std::string State();

 private:
  // A command after a key script has ended plays on from where the script left the game.
  void Queue(std::function<void()> command) {
    platform_.queued.push_back(std::move(command));
    scriptEnded_ = false;
  }
  void HandOverDownload();

  WebPlatform platform_;
  std::unique_ptr<Game> game_;
  bool scriptEnded_ = false;
  std::vector<int> controllerHeld_;
  ScreenPicture picture_;
  // The present that ShowFrame last looked at: a frame not presented since is not compared.
  long presentsSeen_ = -1;
  bool scriptEndShown_ = false;
};

}  // namespace tessaly::web
