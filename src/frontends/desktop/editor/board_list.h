// The world's boards in order, each with its picture, with the commands that add, copy,
// delete and reorder them (a drag reorders too).
#pragma once

#include <QImage>
#include <QStringList>
#include <QWidget>
#include <functional>
#include <vector>

class QListWidget;
class QPushButton;

namespace tessaly {

class BoardList : public QWidget {
 public:
  explicit BoardList(QWidget* parent = nullptr);
  // The boards' names in order, `current` (a row) marked.
  void Show(const QStringList& names, int current);
  // The boards' pictures, by row; kept until new ones come.
  void ShowPictures(const std::vector<QImage>& pictures);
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
  // After a drag, whether the world took the move or not: the list is to be shown again.
  std::function<void()> onDropped;

 private:
  QPushButton* AddButton(const QString& name, const QString& caption, const QString& tip,
                         std::function<void()> command);
  void Dropped(int from, int to);
  QListWidget* list_;
  std::vector<QImage> pictures_;
  bool showing_ = false;
};

}  // namespace tessaly
