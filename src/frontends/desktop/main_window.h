// frmMain: the screen, the menu bar and the program's start-up and shutdown.
#pragma once

#include <QCoreApplication>
#include <QMainWindow>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "desktop/controller_keys.h"
#include "desktop/game_recorder.h"
#include "desktop/key_bindings.h"
#include "desktop/loop_driver.h"
#include "desktop/music_gate.h"
#include "desktop/recent_worlds.h"
#include "state/platform_seams.h"

class QAction;
class QLabel;
class QMenu;

namespace tessaly {

struct Game;
class AboutWindow;
class CheatWindow;
class DebugWindow;
class EditorWindow;
class GameController;
class KeysWindow;
class NoticeLabel;
class ReplayPlayback;
class ReplaysWindow;
class RewindHistory;
class ScreenView;
class SourceWatcher;
class StatesWindow;

class MainWindow : public QMainWindow, public MenuBar {
 public:
  // `dialogs` replaces the real boxes and file dialogs when given (the tests).
  MainWindow(Folders& folders, ModuleMusic& music, Dialogs* dialogs = nullptr);
  ~MainWindow() override;

  // Opens a world, or a saved game (".sav") as Restore Game does, in the next pass.
  void OpenWhenReady(const QString& path);
  // Plays the world built from a source (a folder or a .toml file), and builds it again
  // whenever one of its files changes: the player stays on the board it was on, and a build
  // with mistakes shows them over the screen while the game goes on.
  void WatchSource(const QString& path);
  // The mistakes of the last build of the watched source, shown while it does not build.
  const QLabel* buildProblems() const { return buildProblems_; }
  // Editor: the editor window on the world loaded, or on a new one when none is; with a
  // path, on that world file or source instead.
  void ShowEditor(const QString& path = {});
  EditorWindow* editorWindow() const { return editor_; }

  void SetEnabled(MenuItem item, bool enabled) override;
  void SetVisible(MenuItem item, bool visible) override;
  void SetChecked(MenuItem item, bool checked) override;

  // Ends the program: leaves Qt's event loop (the tests only record it).
  std::function<void(int)> exitProgram = [](int code) { QCoreApplication::exit(code); };

  Game& game() { return *game_; }
  LoopDriver& driver() { return driver_; }
  ScreenView& screen() { return *screen_; }
  QAction* action(const QString& name) const;
  QMenu* fileMenu() const { return mnuWorld_; }
  // Made on first use; owned by the main window.
  DebugWindow* debugWindow() const { return debug_; }
  CheatWindow* cheatWindow() const { return cheat_; }
  AboutWindow* aboutWindow() const { return about_; }
  // The note saying what the window itself did, such as where a screenshot went.
  const NoticeLabel& notice() const { return *notice_; }

  // Where finished games are recorded: the user folder's "replays" unless set.
  void SetReplayFolder(const QString& folder) { replayFolder_ = folder; }
  QString ReplayFolder() const;
  // Plays the recording at `path` in the window, fast or at the normal pace; false after a
  // message saying why when it cannot be played.
  bool PlayReplay(const QString& path, bool fast);
  bool InReplay() const { return playback_ != nullptr; }
  ReplaysWindow* replaysWindow() const { return replays_; }
  KeysWindow* keysWindow() const { return keysWindow_; }
  StatesWindow* statesWindow() const { return states_; }
  const KeyBindings& keyBindings() const { return bindings_; }
  // Reads game controllers after every pass (the program gives one; the tests do not).
  void UseController(std::unique_ptr<GameController> controller);
  // File > Quit, Ctrl+Q, Q on the title, and the signals that end the program: the game
  // played is recorded and the window's settings kept, then the program ends (the editor's
  // unsaved world is asked about first, and may keep it open).
  void QuitNow();

 protected:
  void closeEvent(QCloseEvent* event) override;
  void changeEvent(QEvent* event) override;
  void dragEnterEvent(QDragEnterEvent* event) override;
  void dropEvent(QDropEvent* event) override;

 private:
  void BuildMenus();
  void BuildFileMenu();
  void BuildOptionsMenu();
  void BuildMenuBarCommands();
  void BuildWindowItems(QMenu* options);
  void BuildScaleMenu(QMenu* options);
  void ChooseScale(int factor);
  // The settings of the desktop program's own file, read before the window is first shown
  // and written whenever one changes and as the program ends.
  void BuildRecentMenu(QMenu* file);
  void FillRecentMenu();
  void OpenRecent(const QString& path);
  // The world just loaded goes to the top of the recent worlds.
  void NoteLoadedWorld();
  void RestoreDesktopSettings();
  void SaveDesktopSettings();
  void AddShortcuts();
  QAction* AddCommand(QWidget* menu, const QString& name, const QString& caption,
                      std::function<void()> command);
  // Whenever a menu closes, however it closes, the game's keys go back to the screen.
  void ReturnKeyboardToScreen();
  void StartUpSequence();
  void HandleKey(QKeyEvent& event, bool down);
  void ToggleFullScreen();
  void ShowDebugWindow();
  void TakeScreenshot();
  void ShowAboutWindow();
  void ShowCheatConsole();
  void TogglePriority();
  void TogglePauseWhenInactive();
  // With the option on, the game stands still while the window is not in front.
  void FollowActivation();
  // The editor's unsaved world is saved or let go before the program ends; false to stay.
  bool EditorLetsGo();
  // Recording: a load begins a recording, a quit to the title or the end keeps the game.
  void BuildReplayItems(QMenu* file);
  void FollowRecording(bool worldLoaded);
  void BeginRecording();
  void KeepGame(std::optional<std::string> text);
  void EndRecording();
  void ShowReplays();
  void FollowPlayback();
  void StopReplay();
  void StopReplayToTitle();
  // A replay paused with P, or played to its end, holds the loop.
  bool ReplayHeld() const;
  // P and Escape while a replay plays; every other key is kept from the game.
  void HandleReplayKey(QKeyEvent& event, bool down);
  // Options > Keys… and the game controller.
  void BuildKeysItem(QMenu* options);
  void ReloadWatchedSource();
  void ShowKeysWindow();
  void PollController();
  // Rewind, save states and fast-forward (main_window_states.cpp).
  void SetUpStates();
  void BuildStatesItem(QMenu* file);
  void ShowStates();
  // The window's own keys for them: true when `event` was one.
  bool HandleStateKey(const QKeyEvent& event, bool down);
  void SaveStateNow();
  void LoadStateNow();
  void ChooseSlot(int step);
  void PreviousSlot();
  void NextSlot();
  // In a pass's place while R is held: one tick back, at the pace of play.
  bool RewindStep();
  void HoldRewind(bool held);
  // Takes the shoulder buttons' codes out of `keys`, rewinding and fast-forwarding.
  void FollowShoulders(std::vector<int>& keys);
  void ToggleFastForward();
  void StopTimeTravel();
  // The game jumped in time: the keys held now are its keys, and the history follows.
  void FollowJump();
  QString StatesFolder() const;
  // The game keys the keyboard holds now, to give the game after a jump.
  void TrackGameKey(const QKeyEvent& event, bool down);

  Folders& folders_;
  MusicGate music_;
  std::unique_ptr<Dialogs> ownDialogs_;
  Dialogs* dialogs_;
  // What the game is given: the same, but silent while a replay plays.
  std::unique_ptr<Dialogs> gameDialogs_;
  ScreenView* screen_;
  LoopDriver driver_;
  std::unique_ptr<Game> game_;
  QMenu* mnuWorld_ = nullptr;
  std::map<QString, QAction*> actions_;
  RecentWorlds recent_;
  QMenu* recentMenu_ = nullptr;
  // The game's count of loads at the last pass: a change is a world loaded.
  std::uint32_t worldsLoadedSeen_ = 0;
  std::map<MenuItem, QAction*> items_;
  DebugWindow* debug_ = nullptr;
  CheatWindow* cheat_ = nullptr;
  AboutWindow* about_ = nullptr;
  EditorWindow* editor_ = nullptr;
  NoticeLabel* notice_ = nullptr;
  GameRecorder recorder_;
  std::unique_ptr<ReplayPlayback> playback_;
  std::uint32_t playbackLoad_ = 0;
  std::int16_t modeSeen_ = 1;
  bool replayFast_ = false;
  bool replayPaused_ = false;
  bool replayEnded_ = false;
  QString replayFolder_;
  ReplaysWindow* replays_ = nullptr;
  KeyBindings bindings_;
  KeysWindow* keysWindow_ = nullptr;
  std::unique_ptr<GameController> controller_;
  std::vector<int> controllerHeld_;
  std::string watchedSource_;
  SourceWatcher* sourceWatcher_ = nullptr;
  QLabel* buildProblems_ = nullptr;
  std::unique_ptr<RewindHistory> history_;
  std::set<int> keysDown_;
  int stateSlot_ = 1;
  bool rewinding_ = false;
  bool fastForward_ = false;
  // The game's state changed outside a pass (a cheat typed, execution switched in the debug
  // window): the history takes a key frame.
  bool changedOutside_ = false;
  QLabel* fastMark_ = nullptr;
  StatesWindow* states_ = nullptr;
  ControllerShoulders shoulders_;
};

}  // namespace tessaly
