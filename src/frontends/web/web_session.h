// One game on the page: its platform, the commands the page sends between passes, and the
// key-script mode that plays a script at full speed and stops at its end.
#pragma once

#include <cstdint>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "desktop/controller_keys.h"
#include "play/rewind_history.h"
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

  // Rewind and fast-forward, as on the desktop: R held steps back at the pace played, and
  // fast-forward runs the passes as fast as the page can (the page paces them).
  void HoldRewind(bool held);
  void ToggleFastForward();
  bool Rewinding() const { return rewinding_; }
  bool FastForward() const { return fastForward_; }
  // The hash of the world played, 16 hex digits, by which the page keeps its states;
  // empty outside a world.
  std::string WorldHash() const;
  // A state of the game now, saved at `savedAt` (seconds since 1970), or the reason none
  // can be; the bytes are in StateBytes() until the next save.
  std::string SaveState(std::int64_t savedAt);
  const std::vector<std::uint8_t>& StateBytes() const { return stateBytes_; }
  // What the list of states shows of the state saved last: {"board": ..., "ticks": ...}.
  std::string StateSummary() const;
  // Plays on from the state `bytes` hold; the reason it was refused, empty when loaded.
  std::string LoadState(const std::vector<std::uint8_t>& bytes);

 private:
  // A command after a key script has ended plays on from where the script left the game.
  void Queue(std::function<void()> command) {
    platform_.queued.push_back(std::move(command));
    scriptEnded_ = false;
  }
  void HandOverDownload();
  void KeepHistory();
  // One tick back in the pass's place: the milliseconds to the next, or 0 when the history
  // reaches no further back and the pass runs as usual.
  int RewindStep();
  // The game holds the keys the player holds, after a jump in time.
  void FollowHeldKeys();
  void FollowShoulders(std::vector<int>& keys);

  WebPlatform platform_;
  std::unique_ptr<Game> game_;
  bool scriptEnded_ = false;
  std::vector<int> controllerHeld_;
  ScreenPicture picture_;
  // The present that ShowFrame last looked at: a frame not presented since is not compared.
  long presentsSeen_ = -1;
  bool scriptEndShown_ = false;

  RewindHistory history_;
  bool rewinding_ = false;
  bool fastForward_ = false;
  ControllerShoulders shoulders_;
  // Something other than the keys changed the game since the last pass (a cheat).
  bool changedOutside_ = false;
  std::set<int> keysDown_;
  std::vector<std::uint8_t> stateBytes_;
};

}  // namespace tessaly::web
