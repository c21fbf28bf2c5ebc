/*
 * Lists the saved states of one world and lets the user load or delete one. Fill reads the slots
 * through the state store, remembers the folder and keeps each slot number in its row. Loading
 * closes the window and passes the number to onLoad, while deleting is done here and followed by a
 * new Fill. Until the first Fill the list is empty and there is no folder to delete from.
 */
#include "desktop/states_window.h"

#include <QDateTime>
#include <QDialogButtonBox>
#include <QHeaderView>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "desktop/state_store.h"

namespace tessaly {

StatesWindow::StatesWindow(QWidget* parent) : QDialog(parent), list_(new QTreeWidget(this)) {
  setWindowTitle("States");
  setObjectName("frmStates");
  list_->setHeaderLabels({"Slot", "Saved", "Board"});
  list_->setRootIsDecorated(false);
  list_->setIconSize(QSize(160, 125));
  list_->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
  auto* buttons = new QDialogButtonBox(this);
  load_ = buttons->addButton("Load", QDialogButtonBox::AcceptRole);
  delete_ = buttons->addButton("Delete", QDialogButtonBox::ActionRole);
  buttons->addButton(QDialogButtonBox::Close);
  load_->setObjectName("cmdLoadState");
  delete_->setObjectName("cmdDeleteState");
  connect(load_, &QPushButton::clicked, this, [this] {
    const int slot = ChosenSlot();
    // Slots are numbered from 1, so 0 is free to mean that no row is chosen.
    if (slot == 0) return;
    // The slot was read before the window closes, so the callback does not depend on the list any
    // more.
    accept();
    if (onLoad) onLoad(slot);
  });
  connect(delete_, &QPushButton::clicked, this, [this] { DeleteChosen(); });
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  // Going through the button keeps one path for loading, and a click on a disabled button does
  // nothing.
  connect(list_, &QTreeWidget::itemDoubleClicked, load_, &QPushButton::click);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(
      new QLabel("The states kept for this world. F2 saves in the current slot, F4 loads it; "
                 "F6 and F7 choose the slot.",
                 this));
  layout->addWidget(list_);
  layout->addWidget(buttons);
  resize(560, 480);
}

void StatesWindow::Fill(const QString& worldFolder) {
  folder_ = worldFolder;
  list_->clear();
  for (const SlotListing& listing : ListStates(worldFolder)) {
    auto* row = new QTreeWidgetItem(list_);
    row->setText(0, QString::number(listing.slot));
    // A state without a picture still gets its row, just with no icon.
    if (!listing.picture.isNull()) row->setIcon(0, QPixmap::fromImage(listing.picture));
    row->setText(1, QLocale().toString(QDateTime::fromSecsSinceEpoch(listing.info.savedAt),
                                       QLocale::ShortFormat));
    row->setText(2, QString::fromLatin1(listing.info.boardName.c_str()));
    // The number is stored as data because ChosenSlot cannot go by the row's position: with slots
    // 2 and 5 in use, the rows are 0 and 1.
    row->setData(0, Qt::UserRole, listing.slot);
  }
  // The first row is chosen at once, so the buttons have a slot to act on.
  if (list_->topLevelItemCount() > 0) list_->setCurrentItem(list_->topLevelItem(0));
  load_->setEnabled(list_->topLevelItemCount() > 0);
  delete_->setEnabled(list_->topLevelItemCount() > 0);
}

int StatesWindow::ChosenSlot() const {
  const QTreeWidgetItem* row = list_->currentItem();
  return row ? row->data(0, Qt::UserRole).toInt() : 0;
}

void StatesWindow::DeleteChosen() {
  if (const int slot = ChosenSlot(); slot != 0) DeleteStateSlot(folder_, slot);
  // The folder is read again instead of dropping the row, so a state that could not be deleted
  // stays in view. Fill gets folder_ itself here, and assigning it to itself changes nothing.
  Fill(folder_);
}

}  // namespace tessaly
