// The author's stamps: selections kept under a name, plotted like the pattern once chosen.
#pragma once

#include <QStringList>
#include <QWidget>
#include <functional>

class QListWidget;
class QPushButton;

namespace tessaly {

class StampPanel : public QWidget {
 public:
  explicit StampPanel(QWidget* parent = nullptr);
  // The stamps' names; `chosen` (a row, -1 for none) marked.
  void Show(const QStringList& names, int chosen);
  QListWidget* list() const { return list_; }
  QPushButton* keepButton() const { return keep_; }
  QPushButton* deleteButton() const { return delete_; }

  std::function<void(int row)> onChosen;
  std::function<void()> onKeep;
  std::function<void(int row)> onDelete;

 private:
  QListWidget* list_;
  QPushButton* keep_;
  QPushButton* delete_;
  bool showing_ = false;
};

}  // namespace tessaly
