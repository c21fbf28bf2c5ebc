// File > Recent Worlds: the list is rebuilt each time the menu opens, and a load is noted
// after the pass that made it, however it was asked for (menu, command line, drop).
#include <QAction>
#include <QFile>
#include <QFileInfo>
#include <QMenu>

#include "desktop/main_window.h"
#include "state/game.h"

namespace tessaly {

void MainWindow::BuildRecentMenu(QMenu* file) {
  recentMenu_ = file->addMenu("Recent Worlds");
  recentMenu_->setObjectName("mnuFileRecent");
  connect(recentMenu_, &QMenu::aboutToShow, this, [this] { FillRecentMenu(); });
}

void MainWindow::FillRecentMenu() {
  recentMenu_->clear();
  for (const QString& path : recent_.Paths()) {
    QAction* entry = recentMenu_->addAction(QFileInfo(path).fileName());
    entry->setToolTip(path);
    entry->setData(path);
    connect(entry, &QAction::triggered, this, [this, path] { OpenRecent(path); });
  }
  if (!recent_.Paths().isEmpty()) recentMenu_->addSeparator();
  QAction* clear = recentMenu_->addAction("Clear");
  clear->setObjectName("mnuFileRecentClear");
  clear->setEnabled(!recent_.Paths().isEmpty());
  connect(clear, &QAction::triggered, this, [this] {
    recent_.Clear();
    SaveDesktopSettings();
  });
}

void MainWindow::OpenRecent(const QString& path) {
  if (!QFileInfo::exists(path)) {
    recent_.Forget(path);
    SaveDesktopSettings();
    dialogs_->MessageBox("Recent Worlds", QFile::encodeName(path).toStdString() +
                                              " is no longer there; it is taken off the list.");
    return;
  }
  OpenWhenReady(path);
}

void MainWindow::NoteLoadedWorld() {
  recent_.Opened(QFile::decodeName(game_->state.WorldFileName.c_str()));
  SaveDesktopSettings();
}

}  // namespace tessaly
