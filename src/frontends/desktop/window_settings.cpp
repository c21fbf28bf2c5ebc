// The window's own items of the Options menu and what the desktop program keeps of them.
#include <QAction>
#include <QActionGroup>
#include <QMenu>
#include <QMenuBar>

#include "desktop/desktop_settings.h"
#include "desktop/main_window.h"
#include "desktop/screen_view.h"
#include "pixels/screen.h"
#include "state/game.h"

namespace tessaly {

namespace {
constexpr int kLargestScale = 4;
}

// Has to run before RestoreDesktopSettings, which looks these items up by name to set their marks.
void MainWindow::BuildWindowItems(QMenu* options) {
  options->addSeparator();
  // The window's own command: it runs at once, as the key does.
  QAction* full = AddCommand(options, "mnuOptionsFullScreen", "Full Screen", nullptr);
  full->setCheckable(true);
  connect(full, &QAction::triggered, this, [this, full] {
    // Qt has already flipped the mark of a checkable action when `triggered` arrives. Flipping it
    // back gives ToggleFullScreen the mark as it was before the click.
    full->setChecked(!full->isChecked());
    ToggleFullScreen();
  });
  BuildScaleMenu(options);
}

void MainWindow::BuildScaleMenu(QMenu* options) {
  QMenu* scale = options->addMenu("Scale");
  scale->setObjectName("mnuOptionsScale");
  auto* group = new QActionGroup(scale);
  for (int factor = 1; factor <= kLargestScale + 1; ++factor) {
    // The last round, factor 5, becomes 0, which ScreenView takes as no chosen scale. The menu so
    // reads 1x, 2x, 3x, 4x, Fit.
    const int chosen = factor > kLargestScale ? 0 : factor;
    const QString caption = chosen == 0 ? QString("Fit") : QString("%1x").arg(chosen);
    QAction* item = AddCommand(scale, QString("mnuOptionsScale%1").arg(chosen), caption, nullptr);
    item->setCheckable(true);
    // Fit starts out marked, in step with the 0 a new ScreenView begins with.
    item->setChecked(chosen == 0);
    group->addAction(item);
    connect(item, &QAction::triggered, this, [this, chosen] { ChooseScale(chosen); });
  }
}

// Expects 0 for Fit or a factor from 1 to 4, as those have a menu item to mark.
void MainWindow::ChooseScale(int factor) {
  screen_->SetChosenScale(factor);
  // setChecked does not emit `triggered`, so this does not call ChooseScale again.
  action(QString("mnuOptionsScale%1").arg(factor))->setChecked(true);
  // The window grows or shrinks to hold the screen at that factor, around what it has besides.
  if (factor > 0 && !isFullScreen() && !isMaximized()) {
    // A window of 700 by 600 with a view of 700 by 560 has 0 by 40 around it, which is added to
    // the new screen size. Fit, a maximized window and full screen keep their size.
    const QSize around = size() - screen_->size();
    resize(around + QSize(kScreenWidth * factor, kScreenHeight * factor));
  }
  SaveDesktopSettings();
}

// Puts the stored settings into the game, the menu and the view. The scale is set on the view
// directly: ChooseScale would resize the window whose geometry was just restored, and would save
// while the rest is still being applied.
void MainWindow::RestoreDesktopSettings() {
  const DesktopSettings settings = ReadDesktopSettings(DesktopSettingsPath(folders_));
  Options& options = game_->options;
  options.pauseWhenInactive = settings.pauseWhenInactive;
  recent_ = RecentWorlds(settings.recentWorlds);
  bindings_ = KeyBindings::FromChanged(settings.keys);
  SetChecked(MenuItem::PauseWhenInactive, options.pauseWhenInactive);
  if (!settings.geometry.isEmpty()) restoreGeometry(settings.geometry);
  screen_->SetChosenScale(settings.scale);
  action(QString("mnuOptionsScale%1").arg(settings.scale))->setChecked(true);
  if (settings.fullScreen) setWindowState(windowState() | Qt::WindowFullScreen);
  action("mnuOptionsFullScreen")->setChecked(settings.fullScreen);
}

// Builds the whole record from the live state instead of altering the stored one. A setting added
// to it needs a line here as well as in RestoreDesktopSettings, or the next save loses its value.
void MainWindow::SaveDesktopSettings() {
  DesktopSettings settings;
  settings.pauseWhenInactive = game_->options.pauseWhenInactive;
  settings.geometry = saveGeometry();
  settings.fullScreen = isFullScreen();
  settings.scale = screen_->ChosenScale();
  settings.recentWorlds = recent_.Paths();
  settings.keys = bindings_.Changed();
  WriteDesktopSettings(settings, DesktopSettingsPath(folders_));
}

}  // namespace tessaly
