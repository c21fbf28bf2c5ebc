// File > States…: the save states of the world being played, each with a picture, the
// time it was saved and its board, to load or delete.
#pragma once

#include <QDialog>
#include <QString>
#include <functional>

class QPushButton;
class QTreeWidget;

namespace tessaly {

class StatesWindow : public QDialog {
 public:
  StatesWindow(QWidget* parent = nullptr);
  // Shows the slots kept in `worldFolder` (the states of one world).
  void Fill(const QString& worldFolder);
  QTreeWidget* list() const { return list_; }
  // The slot chosen to load.
  std::function<void(int slot)> onLoad;

 private:
  int ChosenSlot() const;
  void DeleteChosen();

  QString folder_;
  QTreeWidget* list_;
  QPushButton* load_;
  QPushButton* delete_;
};

}  // namespace tessaly
