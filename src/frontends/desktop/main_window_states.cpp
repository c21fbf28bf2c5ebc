// Rewind (R held), save states (F2 saves, F4 loads, F6 and F7 choose the slot) and
// fast-forward (Space): keys the window keeps for itself, never the game's.
#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>

#include "desktop/controller_keys.h"
#include "desktop/main_window.h"
#include "desktop/notice_label.h"
#include "desktop/screen_view.h"
#include "desktop/state_store.h"
#include "desktop/states_window.h"
#include "display/board_view.h"
#include "display/scroll_window.h"
#include "play/main_loop.h"
#include "play/rewind_history.h"
#include "state/game.h"
#include "state/keyboard.h"

namespace tessaly {

void MainWindow::SetUpStates() {
  history_ = std::make_unique<RewindHistory>();
  driver_.onEventsHandled = [this](bool commandsRan) {
    // A replay empties the history, so rewinding afterwards cannot reach into it or behind it.
    if (playback_) return history_->Clear();
    // A minute at the speed played: in fast-forward too, as many ticks as a minute of it.
    history_->SetMostTicks(TicksPerMinute(game_->loop.Speed));
    // A loaded state is reported like a command that ran; the flag is then dropped, so it marks
    // one pass only.
    history_->PassStarting(*game_, commandsRan || changedOutside_);
    changedOutside_ = false;
  };
  driver_.insteadOfPass = [this] { return RewindStep(); };
  fastMark_ = new QLabel(">> Fast", screen_);
  fastMark_->setObjectName("fastForwardMark");
  fastMark_->setStyleSheet("background: rgba(0, 0, 0, 200); color: yellow; padding: 4px;");
  fastMark_->setAttribute(Qt::WA_TransparentForMouseEvents);
  fastMark_->hide();
}

void MainWindow::BuildStatesItem(QMenu* file) {
  AddCommand(file, "mnuFileStates", "States…", nullptr);
  connect(action("mnuFileStates"), &QAction::triggered, this, [this] { ShowStates(); });
}

void MainWindow::ShowStates() {
  if (!game_->loop.entered || playback_) {
    notice_->Show("States are kept for the world being played");
    return;
  }
  if (!states_) {
    states_ = new StatesWindow(this);
    states_->onLoad = [this](int slot) {
      // The slot picked in the list stays current for F2 and F4 too. The load is queued, so a
      // click that comes during a tick does not change the game under it.
      stateSlot_ = slot;
      driver_.Queue([this] { LoadStateNow(); });
    };
  }
  states_->Fill(StateFolderFor(StatesFolder(), *game_));
  states_->show();
  states_->raise();
}

QString MainWindow::StatesFolder() const {
  return QFileInfo(ReplayFolder()).dir().filePath("states");
}

// True means the key belongs to the window, which also holds for releases and repeats that do
// nothing, so that the caller can keep them from the game.
bool MainWindow::HandleStateKey(const QKeyEvent& event, bool down) {
  const std::optional<GameAction> action =
      bindings_.WindowActionFor(event.key(), event.modifiers());
  if (!action) return false;
  if (event.isAutoRepeat()) return true;
  if (*action == GameAction::Rewind) {
    HoldRewind(down);
    return true;
  }
  using Command = void (MainWindow::*)();
  static constexpr std::pair<GameAction, Command> kCommands[] = {
      {GameAction::FastForward, &MainWindow::ToggleFastForward},
      {GameAction::SaveState, &MainWindow::SaveStateNow},
      {GameAction::LoadState, &MainWindow::LoadStateNow},
      {GameAction::PreviousSlot, &MainWindow::PreviousSlot},
      {GameAction::NextSlot, &MainWindow::NextSlot},
  };
  for (const auto& [bound, command] : kCommands) {
    if (*action != bound || !down) continue;
    // Between passes at once; a key let through by a box that a tick opened waits for the
    // next pass, never changing the game in the middle of a tick.
    if (driver_.InPass())
      driver_.Queue([this, command] { (this->*command)(); });
    else
      (this->*command)();
  }
  return true;
}

void MainWindow::HoldRewind(bool held) {
  // Rewinding starts only during play, while letting go ends it in any mode.
  rewinding_ = held && game_->state.Mode == kModePlaying;
  music_.SetClosed(rewinding_ || fastForward_);
}

void MainWindow::FollowShoulders(std::vector<int>& keys) {
  const ControllerShoulders::Change change = shoulders_.Follow(keys);
  if (change.rewindChanged) HoldRewind(change.rewindHeld);
  if (change.fastPressed) ToggleFastForward();
}

void MainWindow::TrackGameKey(const QKeyEvent& event, bool down) {
  // Repeats may come as pairs of release and press, which would drop a key still held down.
  if (event.isAutoRepeat()) return;
  const int code = bindings_.GameKeyFor(event.key(), event.modifiers(), event.nativeVirtualKey());
  if (code == 0) return;
  if (down)
    keysDown_.insert(code);
  else
    keysDown_.erase(code);
}

void MainWindow::PreviousSlot() {
  ChooseSlot(-1);
}

void MainWindow::NextSlot() {
  ChooseSlot(1);
}

void MainWindow::ChooseSlot(int step) {
  // Adding kStateSlots keeps the left side of % from going negative: from slot 1 a step of -1
  // gives 1 + (0 - 1 + kStateSlots) % kStateSlots, which is the last slot.
  stateSlot_ = 1 + (stateSlot_ - 1 + step + kStateSlots) % kStateSlots;
  notice_->Show(QString("State slot %1").arg(stateSlot_));
}

void MainWindow::SaveStateNow() {
  if (game_->state.Mode != kModePlaying || playback_) {
    notice_->Show("A state is saved during play");
    return;
  }
  const Status saved = SaveStateSlot(StateFolderFor(StatesFolder(), *game_), stateSlot_, *game_,
                                     *game_->seams.folders);
  if (!saved) {
    dialogs_->MessageBox("Save State", "The state could not be saved: " + saved.reason());
    return;
  }
  notice_->Show(QString("State %1 saved").arg(stateSlot_));
}

void MainWindow::LoadStateNow() {
  if (playback_ || !game_->loop.entered) return;
  // Read before anything changes, so a failed load leaves the game, its recording and its history
  // alone.
  auto state = ReadStateSlot(StateFolderFor(StatesFolder(), *game_), stateSlot_, *game_);
  if (!state) {
    dialogs_->MessageBox("Load State", "State " + std::to_string(stateSlot_) +
                                           " cannot be loaded: " + state.reason());
    return;
  }
  // The recording of the game being left is taken with that game's tick count, so this comes
  // before TakeState replaces the game.
  KeepGame(recorder_.TakeGame(game_->loop.ticks));
  game_->TakeState(**state);
  // Steps of the game left behind must not be rewound into from the loaded one.
  history_->Restart(*game_);
  changedOutside_ = true;
  FollowJump();
  recorder_.RestartFromState(EncodeStateFile(*game_, 0), game_->loop.ticks);
  // The loaded game shows at once, its window over its board.
  RedrawBoard(*game_, game_->state.CurrentBoard);
  if (game_->state.ScrollOpen) RedrawTextWindow(*game_);
  PresentScreen(*game_, game_->loop.BlinkPhase);
  notice_->Show(QString("State %1 loaded").arg(stateSlot_));
}

// Goes one tick back for each call. False, when no rewind is held, a replay plays or the history
// has run out, leaves the pass to run as usual.
bool MainWindow::RewindStep() {
  if (!rewinding_ || playback_) return false;
  const long back = history_->StepBack(*game_, 1);
  if (back == 0) return false;
  // Takes the key state of the tick gone back to, before FollowJump puts the keys held now in its
  // place.
  recorder_.Rewound(game_->loop.ticks, game_->keyboard.KeyState);
  FollowJump();
  PresentScreen(*game_, game_->loop.BlinkPhase);
  driver_.Sleep(TickMilliseconds(*game_));
  return true;
}

// A restored game carries the keys held back then; here they give way to those down now on
// keyboard and controller, so that none released meanwhile stays stuck.
void MainWindow::FollowJump() {
  std::set<int> held(keysDown_);
  held.insert(controllerHeld_.begin(), controllerHeld_.end());
  HoldKeys(*game_, held);
  modeSeen_ = game_->state.Mode;
}

void MainWindow::ToggleFastForward() {
  fastForward_ = !fastForward_ && !playback_;
  driver_.SetFast(fastForward_);
  music_.SetClosed(rewinding_ || fastForward_);
  // The size is adjusted only below, so the place comes from sizeHint: a mark 60 wide on a screen
  // 640 wide goes to x = 580.
  fastMark_->move(screen_->width() - fastMark_->sizeHint().width(), 0);
  fastMark_->setVisible(fastForward_);
  fastMark_->adjustSize();
}

void MainWindow::StopTimeTravel() {
  rewinding_ = false;
  // Toggling from on turns it off with or without a replay, and resets the driver and the mark
  // along with the flag.
  if (fastForward_) ToggleFastForward();
  music_.SetClosed(false);
}

}  // namespace tessaly
