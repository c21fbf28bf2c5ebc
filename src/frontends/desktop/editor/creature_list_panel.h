// The creatures panel: the board's creatures (slot, kind, an object's name, place, cycle),
// filtered by kind; choosing one goes to it.
#pragma once

#include <QWidget>
#include <functional>
#include <vector>

#include "editing/creature_list.h"

class QComboBox;
class QTreeWidget;

namespace tessaly {

class CreatureListPanel : public QWidget {
 public:
  explicit CreatureListPanel(QWidget* parent = nullptr);
  // The board's creatures; the kind filtered on stays while the board has some of it.
  void Show(std::vector<editing::CreatureRow> rows);
  QTreeWidget* list() const { return list_; }
  QComboBox* kinds() const { return kinds_; }

  std::function<void(const editing::CreatureRow&)> onChosen;
  // A double click: the creature's fields.
  std::function<void(const editing::CreatureRow&)> onEdit;

 private:
  void Fill();
  const editing::CreatureRow* RowOf(int index) const;
  QComboBox* kinds_;
  QTreeWidget* list_;
  std::vector<editing::CreatureRow> rows_;
  bool showing_ = false;
};

}  // namespace tessaly
