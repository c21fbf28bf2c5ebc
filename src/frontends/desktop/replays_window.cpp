/*
 * Shows the recordings of one folder as rows and hands the chosen one to the owner through a
 * callback. Refill rebuilds the rows from ListReplays and stores each recording's path in its row,
 * where PlayChosen picks it up. Both buttons and a double click end in PlayChosen. The constructor
 * leaves the list empty, so Refill has to run before the window is of use.
 */
#include "desktop/replays_window.h"

#include <QDialogButtonBox>
#include <QFileInfo>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "desktop/replay_store.h"

namespace tessaly {

namespace {

// At the normal speed a tick takes two passes of 50 ms.
constexpr double kTicksPerSecond = 10.0;

}  // namespace

// Rounds to the nearest second by adding a half before the cast cuts the fraction: 654 ticks are
// 65.4 s, 65.9 is cut to 65, and the text is "1:05". Minutes are not carried into hours, so 36000
// ticks read "60:00".
QString GameLength(long ticks) {
  const long seconds = static_cast<long>(static_cast<double>(ticks) / kTicksPerSecond + 0.5);
  return QString("%1:%2").arg(seconds / 60).arg(seconds % 60, 2, 10, QChar('0'));
}

ReplaysWindow::ReplaysWindow(const QString& folder, QWidget* parent)
    : QDialog(parent), folder_(folder), list_(new QTreeWidget(this)) {
  setWindowTitle("Replays");
  setObjectName("frmReplays");
  list_->setHeaderLabels({"World", "Date", "Length"});
  list_->setRootIsDecorated(false);
  list_->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
  auto* buttons = new QDialogButtonBox(this);
  play_ = buttons->addButton("Play", QDialogButtonBox::AcceptRole);
  fast_ = buttons->addButton("Play Fast", QDialogButtonBox::AcceptRole);
  buttons->addButton(QDialogButtonBox::Close);
  play_->setObjectName("cmdPlay");
  fast_->setObjectName("cmdPlayFast");
  connect(play_, &QPushButton::clicked, this, [this] { PlayChosen(false); });
  connect(fast_, &QPushButton::clicked, this, [this] { PlayChosen(true); });
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  connect(list_, &QTreeWidget::itemDoubleClicked, this, [this] { PlayChosen(false); });
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(
      new QLabel("Your latest games, newest first. While one plays, P pauses "
                 "and Escape stops.",
                 this));
  layout->addWidget(list_);
  layout->addWidget(buttons);
  resize(560, 360);
}

void ReplaysWindow::Refill() {
  list_->clear();
  for (const StoredReplay& replay : ListReplays(folder_)) {
    auto* row = new QTreeWidgetItem(list_);
    row->setText(0, QFileInfo(replay.world).fileName());
    row->setToolTip(0, replay.world);
    row->setText(1, QLocale().toString(replay.date, QLocale::ShortFormat));
    row->setText(2, GameLength(replay.ticks));
    row->setToolTip(2, QString("%1 ticks").arg(replay.ticks));
    // Rows of the same world look alike by name, so the path is what identifies the recording.
    row->setData(0, Qt::UserRole, replay.path);
  }
  if (list_->topLevelItemCount() > 0) list_->setCurrentItem(list_->topLevelItem(0));
  play_->setEnabled(list_->topLevelItemCount() > 0);
  fast_->setEnabled(list_->topLevelItemCount() > 0);
}

void ReplaysWindow::PlayChosen(bool fast) {
  const QTreeWidgetItem* row = list_->currentItem();
  if (!row) return;
  const QString path = row->data(0, Qt::UserRole).toString();
  // The window closes before playback is started. The path was copied out of the row first, so the
  // callback may refill the list.
  accept();
  if (onPlay) onPlay(path, fast);
}

}  // namespace tessaly
