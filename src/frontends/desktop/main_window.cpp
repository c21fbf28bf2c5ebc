#include "desktop/main_window.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QDateTime>
#include <QFile>
#include <QKeySequence>
#include <QMenuBar>
#include <QMimeData>
#include <QTimer>
#include <cassert>
#include <utility>

#include "desktop/about_window.h"
#include "desktop/cheat_window.h"
#include "desktop/config_file.h"
#include "desktop/debug_window.h"
#include "desktop/desktop_open.h"
#include "desktop/desktop_settings.h"
#include "desktop/game_controller.h"
#include "desktop/notice_label.h"
#include "desktop/qt_dialogs.h"
#include "desktop/replay_dialogs.h"
#include "desktop/replay_playback.h"
#include "desktop/screen_view.h"
#include "desktop/thread_priority.h"
#include "pixels/screen.h"
#include "play/file_commands.h"
#include "play/main_loop.h"
#include "play/make_game.h"
#include "play/rewind_history.h"
#include "sound/sound_effects.h"
#include "state/game.h"
#include "state/keyboard.h"

namespace tessaly {

MainWindow::MainWindow(Folders& folders, ModuleMusic& music, Dialogs* dialogs)
    : folders_(folders), music_(music), dialogs_(dialogs), screen_(new ScreenView(this)) {
  if (!dialogs_) {
    ownDialogs_ = std::make_unique<QtDialogs>(this);
    dialogs_ = ownDialogs_.get();
  }
  setWindowTitle("Tessaly");
  setCentralWidget(screen_);
  notice_ = new NoticeLabel(screen_);
  setAcceptDrops(true);
  screen_->setFocus();
  screen_->onKey = [this](QKeyEvent& event, bool down) { HandleKey(event, down); };
  gameDialogs_ = std::make_unique<ReplayDialogs>(*dialogs_, [this] { return InReplay(); });
  game_ = MakeGame(Seams{screen_, gameDialogs_.get(), this, &driver_, &folders_, &music_});
  driver_.Attach(*game_);
  driver_.onShowCheatConsole = [this] { ShowCheatConsole(); };
  // Q on the title of a replay ends the replay, not the program.
  driver_.onQuit = [this] {
    if (!playback_) return QuitNow();
    game_->loop.quitRequested = false;
    StopReplayToTitle();
  };
  BuildMenus();
  SetUpStates();
  StartUpSequence();
}

MainWindow::~MainWindow() = default;

QAction* MainWindow::AddCommand(QWidget* menu, const QString& name, const QString& caption,
                                std::function<void()> command) {
  auto* action = new QAction(caption, menu);
  action->setObjectName(name);
  menu->addAction(action);
  actions_[name] = action;
  // Commands wait for the event step of a pass, never running in the middle of a tick.
  if (command)
    connect(action, &QAction::triggered, this, [this, command] { driver_.Queue(command); });
  return action;
}

void MainWindow::BuildMenus() {
  BuildFileMenu();
  BuildOptionsMenu();
  BuildMenuBarCommands();
  AddShortcuts();
  // After Escape closes a menu the bar keeps the keyboard, and the arrows and Enter would
  // open and choose its items (Quit among them) instead of playing. The bar takes the
  // keyboard only after the menu has gone, so it is handed back from the event loop.
  for (QMenu* menu : menuBar()->findChildren<QMenu*>()) {
    connect(menu, &QMenu::aboutToHide, this,
            [this] { QTimer::singleShot(0, this, [this] { ReturnKeyboardToScreen(); }); });
    // An open menu takes the keys' releases, as another window would: a key held as it
    // opens must not walk the player on after it closes. A replay holds its own keys.
    connect(menu, &QMenu::aboutToShow, this, [this] {
      if (!playback_) ReleaseKeys(*game_);
    });
  }
}

void MainWindow::ReturnKeyboardToScreen() {
  // Moving from one menu to the next closes the first while the second opens.
  if (QApplication::activePopupWidget()) return;
  screen_->setFocus(Qt::OtherFocusReason);
}

void MainWindow::BuildFileMenu() {
  Game& g = *game_;
  mnuWorld_ = menuBar()->addMenu("File");
  mnuWorld_->setObjectName("mnuWorld");
  connect(mnuWorld_, &QMenu::aboutToShow, this, [this] { FileMenuOpened(*game_); });
  AddCommand(mnuWorld_, "mnuWorldLoad", "Load World", [&g] { LoadWorldOrSourceCommand(g); });
  mnuWorld_->addSeparator();
  items_[MenuItem::SaveGame] =
      AddCommand(mnuWorld_, "mnuFileSaveGame", "Save Game", [&g] { SaveGameCommand(g); });
  AddCommand(mnuWorld_, "mnuFileRestoreGame", "Restore Game", [&g] { RestoreGameCommand(g); });
  BuildRecentMenu(mnuWorld_);
  BuildReplayItems(mnuWorld_);
  BuildStatesItem(mnuWorld_);
  mnuWorld_->addSeparator();
  QAction* quit = AddCommand(mnuWorld_, "mnuWorldQuit", "Quit", nullptr);
  connect(quit, &QAction::triggered, this, [this] { QuitNow(); });
}

void MainWindow::BuildOptionsMenu() {
  Game& g = *game_;
  QMenu* options = menuBar()->addMenu("Options");
  options->setObjectName("mnuOptions");
  QAction* sound = AddCommand(options, "mnuOptionsSound", "Sound", [&g] { ToggleSound(g); });
  QAction* autopause = AddCommand(options, "mnuOptionsAutopause", "Pause when window is inactive",
                                  [this] { TogglePauseWhenInactive(); });
  options->addSeparator();
  QAction* priority = AddCommand(options, "mnuOptionsPriority", "Increase App Priority",
                                 [this] { TogglePriority(); });
  BuildKeysItem(options);
  for (QAction* check : {sound, autopause, priority}) check->setCheckable(true);
  // The check marks follow the game's options, set by the commands through SetChecked.
  for (QAction* check : {sound, autopause, priority})
    connect(check, &QAction::triggered, check, [check] { check->setChecked(!check->isChecked()); });
  sound->setChecked(g.options.Sound);
  options->setToolTipsVisible(true);
  items_[MenuItem::Sound] = sound;
  items_[MenuItem::PauseWhenInactive] = autopause;
  items_[MenuItem::RaisePriority] = priority;
  BuildWindowItems(options);
}

// Control keys and function keys only, none of which the game reads.
void MainWindow::AddShortcuts() {
  const std::pair<const char*, QKeySequence> shortcuts[] = {
      {"mnuWorldLoad", QKeySequence(Qt::CTRL | Qt::Key_O)},
      {"mnuFileSaveGame", QKeySequence(Qt::CTRL | Qt::Key_S)},
      {"mnuFileRestoreGame", QKeySequence(Qt::CTRL | Qt::Key_R)},
      {"mnuWorldQuit", QKeySequence(Qt::CTRL | Qt::Key_Q)},
      {"mnuOptionsFullScreen", QKeySequence(Qt::Key_F11)},
      {"mnuScreenshot", QKeySequence(Qt::Key_F12)},
  };
  for (const auto& [name, keys] : shortcuts) {
    QAction* item = action(name);
    assert(item);
    item->setShortcut(keys);
    item->setAutoRepeat(false);
  }
  // Save Game's grey state is otherwise only set as the File menu opens; its shortcut must
  // follow the game as the item would.
  driver_.afterPass = [this] {
    FileMenuOpened(*game_);
    const bool loaded = game_->state.worldsLoaded != worldsLoadedSeen_;
    worldsLoadedSeen_ = game_->state.worldsLoaded;
    if (loaded) NoteLoadedWorld();
    FollowRecording(loaded);
    PollController();
  };
}

// Debug, About, Screenshot and Editor are commands on the menu bar itself.
void MainWindow::BuildMenuBarCommands() {
  QMenuBar* bar = menuBar();
  QAction* debug = AddCommand(bar, "mnuDebug", "Debug", [this] { ShowDebugWindow(); });
  debug->setVisible(false);
  items_[MenuItem::DebugMenu] = debug;
  items_[MenuItem::About] = AddCommand(bar, "mnuAbout", "About", [this] { ShowAboutWindow(); });
  AddCommand(bar, "mnuScreenshot", "Screenshot", [this] { TakeScreenshot(); });
  AddCommand(bar, "mnuEditor", "Editor", [this] { ShowEditor(); });
}

void MainWindow::StartUpSequence() {
  Game& g = *game_;
  const std::string config = ConfigPath(folders_);
  if (!FileExists(config))
    WriteConfig(g, config);
  else
    ReadConfig(g, config);
  RestoreDesktopSettings();
  StartUp(g);
  g.random.Seed(static_cast<std::uint64_t>(QDateTime::currentMSecsSinceEpoch()));
  if (g.options.RaisePriority) ApplyThreadPriority(true);
}

QAction* MainWindow::action(const QString& name) const {
  const auto found = actions_.find(name);
  return found == actions_.end() ? nullptr : found->second;
}

void MainWindow::SetEnabled(MenuItem item, bool enabled) {
  if (auto found = items_.find(item); found != items_.end()) found->second->setEnabled(enabled);
}

void MainWindow::SetVisible(MenuItem item, bool visible) {
  if (auto found = items_.find(item); found != items_.end()) found->second->setVisible(visible);
}

void MainWindow::SetChecked(MenuItem item, bool checked) {
  if (auto found = items_.find(item); found != items_.end()) found->second->setChecked(checked);
}

void MainWindow::OpenWhenReady(const QString& path) {
  const std::string file = QFile::encodeName(path).toStdString();
  // A refused file has shown its "File Error" box.
  driver_.Queue([this, file] { static_cast<void>(OpenFromDesktop(*game_, file)); });
}

void MainWindow::HandleKey(QKeyEvent& event, bool down) {
  // The window's own key never reaches the game.
  if (event.key() == Qt::Key_F11) {
    if (down && !event.isAutoRepeat()) ToggleFullScreen();
    return;
  }
  if (playback_) return HandleReplayKey(event, down);
  if (HandleStateKey(event, down)) return;
  // The title's W is Load World: the window's, which opens world sources too.
  if (game_->state.Mode == kModeTitle &&
      bindings_.GameKeyFor(event.key(), event.modifiers(), event.nativeVirtualKey()) == 'W') {
    if (down && !event.isAutoRepeat())
      driver_.Queue([this] { static_cast<void>(LoadWorldOrSourceCommand(*game_)); });
    return;
  }
  TrackGameKey(event, down);
  PassKeyToGame(*game_, bindings_, event, down);
}

void MainWindow::ToggleFullScreen() {
  if (isFullScreen())
    showNormal();
  else
    showFullScreen();
  action("mnuOptionsFullScreen")->setChecked(isFullScreen());
  SaveDesktopSettings();
}

void MainWindow::changeEvent(QEvent* event) {
  if (event->type() == QEvent::ActivationChange) {
    // A replay plays the keys it holds, whichever window is in front.
    SetForeground(*game_, isActiveWindow() || playback_);
    // A release the window no longer sees would rewind for ever.
    if (!isActiveWindow()) rewinding_ = false;
    FollowActivation();
  }
  QMainWindow::changeEvent(event);
}

void MainWindow::TakeScreenshot() {
  const std::string path = folders_.UserFolder() + "/temp.bmp";
  const QString shown = QFile::decodeName(path.c_str());
  if (SaveScreenshot(game_->screen, path))
    notice_->Show("Screenshot written to " + shown);
  else
    dialogs_->MessageBox("Screenshot", "The screenshot could not be written to " + path + ".");
}

void MainWindow::ShowDebugWindow() {
  if (!debug_) {
    debug_ = new DebugWindow(*game_, this);
    debug_->onChanged = [this] { changedOutside_ = true; };
  }
  debug_->show();
  debug_->raise();
}

void MainWindow::ShowAboutWindow() {
  if (!about_) about_ = new AboutWindow(this);
  about_->show();
  about_->raise();
}

void MainWindow::ShowCheatConsole() {
  // A replay types its own cheats.
  if (playback_) return;
  if (!cheat_) {
    cheat_ = new CheatWindow(*game_, this);
    cheat_->onClosed = [this](const std::string& typed) {
      recorder_.CheatTyped(typed, game_->loop.ticks);
      changedOutside_ = true;
    };
  }
  cheat_->Open();
}

void MainWindow::TogglePriority() {
  Options& options = game_->options;
  options.RaisePriority = !options.RaisePriority;
  SetChecked(MenuItem::RaisePriority, options.RaisePriority);
  ApplyThreadPriority(options.RaisePriority);
}

void MainWindow::TogglePauseWhenInactive() {
  Options& options = game_->options;
  options.pauseWhenInactive = !options.pauseWhenInactive;
  SetChecked(MenuItem::PauseWhenInactive, options.pauseWhenInactive);
  SaveDesktopSettings();
  FollowActivation();
}

void MainWindow::FollowActivation() {
  driver_.SetHeld((game_->options.pauseWhenInactive && !isActiveWindow()) || ReplayHeld());
}

// Quit, Q or Escape outside play, and a signal: no configuration is written. Qt's quit() would send
// every window a close event, so the event loop is simply left.
void MainWindow::QuitNow() {
  if (!EditorLetsGo()) {
    // The program stays for the world in the editor, and the game's loop goes on.
    game_->loop.quitRequested = false;
    driver_.Queue([] {});
    return;
  }
  EndRecording();
  SaveDesktopSettings();
  music_.Free();
  exitProgram(0);
}

void MainWindow::closeEvent(QCloseEvent* event) {
  if (!EditorLetsGo()) {
    event->ignore();
    return;
  }
  Game& g = *game_;
  // A configuration that cannot be written is no reason to keep the program open.
  WriteConfig(g, ConfigPath(folders_));
  EndRecording();
  SaveDesktopSettings();
  music_.Free();
  g.worldFile.clear();
  g.worldOpen = false;
  event->accept();
  exitProgram(0);
}

void MainWindow::dragEnterEvent(QDragEnterEvent* event) {
  const QList<QUrl> urls = event->mimeData()->urls();
  if (!urls.isEmpty() && urls.front().isLocalFile()) event->acceptProposedAction();
}

void MainWindow::dropEvent(QDropEvent* event) {
  const QList<QUrl> urls = event->mimeData()->urls();
  if (urls.isEmpty() || !urls.front().isLocalFile()) return;
  // One file at a time, as the dialogs.
  OpenWhenReady(urls.front().toLocalFile());
  event->acceptProposedAction();
}

}  // namespace tessaly
