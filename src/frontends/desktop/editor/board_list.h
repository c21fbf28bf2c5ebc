// The world's boards in order, with the commands that add, copy, delete and reorder them.
#pragma once

#include <QStringList>
#include <QWidget>
#include <functional>

class QListWidget;
class QPushButton;

namespace tessaly {

class BoardList : public QWidget {
 public:
  explicit BoardList(QWidget* parent = nullptr);
  // The boards' names in order, `current` (a row) marked.
  void Show(const QStringList& names, int current);
  int CurrentRow() const;
  QListWidget* list() const { return list_; }
  QPushButton* button(const QString& name) const;

  // Rows count from 0, the title board first.
  std::function<void(int row)> onGoTo;
  std::function<void()> onAdd;
  std::function<void(int row)> onCopy;
  std::function<void(int row)> onDelete;
  std::function<void(int from, int to)> onMove;
  std::function<void(int row)> onInformation;

 private:
  QPushButton* AddButton(const QString& name, const QString& caption, const QString& tip,
                         std::function<void()> command);
  QListWidget* list_;
  bool showing_ = false;
};

}  // namespace tessaly
