/*
 * Shows the boards as rows and turns clicks, buttons and drags into callbacks that carry row
 * numbers; the world itself is changed by whoever handles them. Show brings the rows in line with
 * the world and holds showing_ true meanwhile, so that its own changes are not mistaken for the
 * user's. A drag has already moved the row in the widget when Dropped reports it, and onDropped
 * then asks for a fresh Show.
 */
#include "desktop/editor/board_list.h"

#include <QGridLayout>
#include <QListWidget>
#include <QPushButton>
#include <QTimer>

namespace tessaly {

BoardList::BoardList(QWidget* parent) : QWidget(parent), list_(new QListWidget(this)) {
  setObjectName("editorBoards");
  list_->setObjectName("editorBoardList");
  list_->setFocusPolicy(Qt::ClickFocus);
  list_->setIconSize(QSize(60, 45));
  // Room for a few boards with their pictures, however many panels share the side.
  list_->setMinimumHeight(4 * 50);
  list_->setDragDropMode(QAbstractItemView::InternalMove);
  list_->setDefaultDropAction(Qt::MoveAction);
  connect(list_->model(), &QAbstractItemModel::rowsMoved, this,
          [this](const QModelIndex&, int start, int, const QModelIndex&, int row) {
            // Qt gives the target as the row to insert before, counted while the moved row is
            // still in place. Row 1 dropped before row 4 ends up as row 3; row 3 dropped before
            // row 1 ends up as row 1.
            if (!showing_) Dropped(start, row > start ? row - 1 : row);
          });
  auto* grid = new QGridLayout(this);
  grid->setContentsMargins(0, 0, 0, 0);
  grid->addWidget(list_, 0, 0, 1, 3);
  const auto row = [this] { return CurrentRow(); };
  const auto call = [row](const std::function<void(int)>& command) {
    // With no board chosen the row is -1 and the command is skipped. The button lambdas capture
    // this, so a callback is looked up at the click and may be assigned after construction.
    if (command && row() >= 0) command(row());
  };
  grid->addWidget(AddButton("boardAdd", "Add", "A new empty board at the end",
                            [this] {
                              if (onAdd) onAdd();
                            }),
                  1, 0);
  grid->addWidget(AddButton("boardCopy", "Copy", "A copy of this board at the end",
                            [this, call] { call(onCopy); }),
                  1, 1);
  grid->addWidget(
      AddButton("boardDelete", "Delete", "Deletes this board", [this, call] { call(onDelete); }), 1,
      2);
  grid->addWidget(AddButton("boardUp", "Up", "Moves this board one place earlier",
                            [this, row] {
                              if (onMove && row() > 0) onMove(row(), row() - 1);
                            }),
                  2, 0);
  grid->addWidget(AddButton("boardDown", "Down", "Moves this board one place later",
                            [this, row] {
                              // Stops at the last row; the first test also covers having no
                              // current row.
                              if (onMove && row() >= 0 && row() + 1 < list_->count())
                                onMove(row(), row() + 1);
                            }),
                  2, 1);
  grid->addWidget(AddButton("boardInfo", "Info...", "The board's name, exits and settings",
                            [this, call] { call(onInformation); }),
                  2, 2);
  connect(list_, &QListWidget::itemDoubleClicked, this, [this](QListWidgetItem* item) {
    if (onInformation) onInformation(list_->row(item));
  });
  connect(list_, &QListWidget::currentRowChanged, this, [this](int r) {
    // Emptying the list reports row -1, which is not a board to go to.
    if (!showing_ && r >= 0 && onGoTo) onGoTo(r);
  });
}

QPushButton* BoardList::AddButton(const QString& name, const QString& caption, const QString& tip,
                                  std::function<void()> command) {
  auto* button = new QPushButton(caption, this);
  button->setObjectName(name);
  button->setToolTip(tip);
  button->setFocusPolicy(Qt::NoFocus);
  connect(button, &QPushButton::clicked, this, [command] { command(); });
  return button;
}

// The list is shown again from the world after the move (or its refusal), once the drop is
// over: the title board stays first.
void BoardList::Dropped(int from, int to) {
  // Waits for the event loop, because rebuilding the list inside rowsMoved would change the model
  // in the middle of its own move. A drop onto the same place sends no move but still asks for a
  // refresh.
  QTimer::singleShot(0, this, [this, from, to] {
    if (onMove && from != to) onMove(from, to);
    if (onDropped) onDropped();
  });
}

void BoardList::Show(const QStringList& names, int current) {
  showing_ = true;
  // Numbered as the board choices, the findings and the source format number them.
  QStringList rows;
  for (int i = 0; i < names.size(); ++i) rows << QString("%1. %2").arg(i + 1).arg(names[i]);
  // The same boards keep their items: a press that chose a board may be starting a drag.
  bool same = list_->count() == rows.size();
  // One differing caption is enough to rebuild the whole list.
  for (int i = 0; same && i < rows.size(); ++i) same = list_->item(i)->text() == rows[i];
  if (!same) {
    list_->clear();
    for (int i = 0; i < rows.size(); ++i) {
      auto* item = new QListWidgetItem(rows[i], list_);
      if (i < static_cast<int>(pictures_.size())) item->setIcon(QPixmap::fromImage(pictures_[i]));
    }
  }
  // After a rebuild no row is current, so the mark is set again here, still under showing_ so that
  // onGoTo stays quiet.
  if (list_->currentRow() != current) list_->setCurrentRow(current);
  showing_ = false;
}

void BoardList::ShowPictures(const std::vector<QImage>& pictures) {
  pictures_ = pictures;
  // The counts may differ: extra pictures wait in pictures_ for Show to use, and rows without a
  // new picture keep their icon.
  for (int i = 0; i < list_->count() && i < static_cast<int>(pictures_.size()); ++i)
    list_->item(i)->setIcon(QPixmap::fromImage(pictures_[i]));
}

int BoardList::CurrentRow() const {
  return list_->currentRow();
}

QPushButton* BoardList::button(const QString& name) const {
  // The name is the one given to AddButton, such as "boardUp"; an unknown one yields null.
  return findChild<QPushButton*>(name);
}

}  // namespace tessaly
