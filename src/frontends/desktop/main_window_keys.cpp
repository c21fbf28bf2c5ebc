// Options > Keys… and the game controller.
#include <QAction>
#include <QMenu>
#include <algorithm>

#include "desktop/game_controller.h"
#include "desktop/keys_window.h"
#include "desktop/main_window.h"
#include "state/game.h"
#include "state/keyboard.h"

namespace tessaly {

void MainWindow::BuildKeysItem(QMenu* options) {
  // With no command given, the click skips the driver's queue and opens the window at once, not in
  // a pass's event step.
  AddCommand(options, "mnuOptionsKeys", "Keys…", nullptr);
  connect(action("mnuOptionsKeys"), &QAction::triggered, this, [this] { ShowKeysWindow(); });
}

void MainWindow::ShowKeysWindow() {
  if (!keysWindow_) {
    keysWindow_ = new KeysWindow(bindings_, this);
    keysWindow_->onAccepted = [this](const KeyBindings& chosen) {
      bindings_ = chosen;
      SaveDesktopSettings();
    };
  }
  // The window is kept between uses, so each opening loads the current bindings again.
  keysWindow_->Edit(bindings_);
  keysWindow_->show();
  keysWindow_->raise();
}

void MainWindow::UseController(std::unique_ptr<GameController> controller) {
  controller_ = std::move(controller);
}

// The controller's keys go down and up as the keyboard's would.
void MainWindow::PollController() {
  if (!controller_) return;
  std::vector<int> keys = controller_->Poll(game_->state.ScrollOpen, controllerHeld_);
  // A replay holds its own keys.
  if (playback_) keys.clear();
  // Must come before the comparison below, or the shoulder codes would go to the game as keys.
  FollowShoulders(keys);
  // Only changes are passed on: with 37 and 38 held before and 38 and 39 now, 37 goes up and 39
  // down. A list emptied for a replay releases whatever was held.
  for (int code : controllerHeld_)
    if (std::find(keys.begin(), keys.end(), code) == keys.end()) KeyUp(*game_, code);
  for (int code : keys)
    if (std::find(controllerHeld_.begin(), controllerHeld_.end(), code) == controllerHeld_.end())
      KeyDown(*game_, code);
  controllerHeld_ = std::move(keys);
}

}  // namespace tessaly
