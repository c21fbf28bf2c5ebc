// Edit > History: the undo steps by name and board, the world's state marked; choosing one
// goes back (or forward) to just after it.
#pragma once

#include <QDialog>

class QListWidget;

namespace tessaly::editing {
class WorldDocument;
}

namespace tessaly {

class HistoryDialog : public QDialog {
 public:
  HistoryDialog(editing::WorldDocument& document, QWidget* parent = nullptr);
  // Goes to the state after the row's step (row 0: before the first step).
  void accept() override;
  // Whether the world moved in its history, and the board the last step undone or redone
  // changed (0 for none in particular).
  bool Moved() const { return moved_; }
  int ChangedBoard() const { return changed_; }

  QListWidget* steps = nullptr;

 private:
  editing::WorldDocument& document_;
  bool moved_ = false;
  int changed_ = 0;
};

}  // namespace tessaly
