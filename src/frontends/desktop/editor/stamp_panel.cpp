/*
 * Shows a list of names with a Keep and a Delete button, and turns clicks into callbacks, with the
 * row where one matters. The panel keeps no stamps itself: Show replaces the whole list each time.
 */
#include "desktop/editor/stamp_panel.h"

#include <QGridLayout>
#include <QListWidget>
#include <QPushButton>

namespace tessaly {

StampPanel::StampPanel(QWidget* parent)
    : QWidget(parent),
      list_(new QListWidget(this)),
      keep_(new QPushButton("Keep Selection", this)),
      delete_(new QPushButton("Delete", this)) {
  setObjectName("editorStamps");
  list_->setObjectName("editorStampList");
  list_->setFocusPolicy(Qt::ClickFocus);
  keep_->setObjectName("stampKeep");
  keep_->setToolTip("Keeps the selection as a stamp with a name, for this run and the next");
  delete_->setObjectName("stampDelete");
  // Without a focus policy, a click on either button leaves the keyboard focus where it was.
  for (QPushButton* button : {keep_, delete_}) button->setFocusPolicy(Qt::NoFocus);
  auto* grid = new QGridLayout(this);
  grid->setContentsMargins(0, 0, 0, 0);
  grid->addWidget(list_, 0, 0, 1, 2);
  grid->addWidget(keep_, 1, 0);
  grid->addWidget(delete_, 1, 1);
  connect(list_, &QListWidget::currentRowChanged, this, [this](int row) {
    if (!showing_ && row >= 0 && onChosen) onChosen(row);
  });
  connect(keep_, &QPushButton::clicked, this, [this] {
    if (onKeep) onKeep();
  });
  connect(delete_, &QPushButton::clicked, this, [this] {
    if (onDelete && list_->currentRow() >= 0) onDelete(list_->currentRow());
  });
}

void StampPanel::Show(const QStringList& names, int chosen) {
  // Clearing and setting the row emit currentRowChanged; the flag keeps these from reaching
  // onChosen as if the author had picked a stamp.
  showing_ = true;
  list_->clear();
  list_->addItems(names);
  list_->setCurrentRow(chosen);
  showing_ = false;
}

}  // namespace tessaly
