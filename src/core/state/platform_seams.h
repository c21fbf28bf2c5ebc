// The narrow interfaces through which the core reaches its frontend. The desktop shell,
// the headless runner and the tests each implement them; the core never sees a window
// system, an audio device or a file dialog directly.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "format/result.h"
#include "pixels/palette.h"

namespace tessaly {

// Receives the screen buffer chosen for the current blink phase.
class ScreenSink {
 public:
  virtual ~ScreenSink() = default;
  // `frame` is the game's own buffer and stays valid until FramesGone names it: a sink
  // that shows it later (a repaint) may keep a view of it instead of a copy.
  virtual void Present(const Frame& frame, const Palette& palette) = 0;
  // The start-up picture gives way to the game screen.
  virtual void HideTitlePicture() = 0;
  // The game owning these two buffers is going away; a sink that keeps a view of one of
  // them copies what it still needs now.
  virtual void FramesGone(const Frame& all, const Frame& blinkOff) {
    (void)all;
    (void)blinkOff;
  }
};

// Modal message boxes and the open and save dialogs.
class Dialogs {
 public:
  virtual ~Dialogs() = default;
  virtual void MessageBox(std::string_view title, std::string_view text) = 0;
  // `filter` is "Description|pattern"; the result is the chosen path, empty when cancelled.
  virtual std::string OpenFile(std::string_view title, std::string_view filter) = 0;
  virtual std::string SaveFile(std::string_view title, std::string_view filter) = 0;
};

enum class MenuItem { About, SaveGame, DebugMenu, Sound, PauseWhenInactive, RaisePriority };

// Menu item states of the main window.
class MenuBar {
 public:
  virtual ~MenuBar() = default;
  virtual void SetEnabled(MenuItem item, bool enabled) = 0;
  virtual void SetVisible(MenuItem item, bool visible) = 0;
  virtual void SetChecked(MenuItem item, bool checked) = 0;
};

// The event pump and the pacing of the main loop.
class EventPump {
 public:
  virtual ~EventPump() = default;
  // Lets the frontend handle what is waiting (menu commands, keys, repaints).
  virtual void ProcessPendingEvents() = 0;
  virtual void Sleep(int milliseconds) = 0;
  // Shows the cheat console; the frontend clears the game's suspension when it closes.
  virtual void ShowCheatConsole() = 0;
  // A tick has just polled the keys: `keys` is the table it reads, indexed by key code. A
  // frontend that records games keeps it; the others keep this default.
  virtual void KeysPolled(const std::array<bool, 256>& keys) { static_cast<void>(keys); }
  // The events of a pass are handled and the pass goes on to its work: a frontend that
  // keeps the game's past (to rewind it) takes note of the pass here.
  virtual void EventsHandled() {}
};

// Where the program keeps its own files.
class Folders {
 public:
  virtual ~Folders() = default;
  // Read-only data that ships with the program (the effects module).
  virtual std::string DataFolder() = 0;
  // The player's own files: the configuration file and screenshots.
  virtual std::string UserFolder() = 0;
  // Waits until the file or folder at `path` is on the disk, not only in the system's
  // cache, so that a saved game outlives a power cut; the system's reason when it cannot.
  // A frontend whose files never reach a disk keeps this default.
  virtual Status SyncToDisk(const std::string& path) {
    static_cast<void>(path);
    return {};
  }
};

// A module-music library: start a loaded module at an order position, stop it by playing
// a silent position, report an error code.
class ModuleMusic {
 public:
  virtual ~ModuleMusic() = default;
  // Version as low word major, high word minor.
  virtual std::uint32_t Version() = 0;
  virtual bool Init() = 0;
  virtual bool LoadModule(const std::string& path) = 0;
  virtual bool PlayPosition(int order) = 0;
  virtual int ErrorCode() = 0;
  virtual void Free() = 0;
};

// Everything the core needs from its frontend. The frontend outlives every game made with
// its seams: a game tells its screen sink when it goes. A member left out (null) is given a
// quiet seam by the game, so inside a game every member is set.
struct Seams {
  ScreenSink* screen = nullptr;
  Dialogs* dialogs = nullptr;
  MenuBar* menu = nullptr;
  EventPump* events = nullptr;
  Folders* folders = nullptr;
  ModuleMusic* music = nullptr;
};

}  // namespace tessaly
