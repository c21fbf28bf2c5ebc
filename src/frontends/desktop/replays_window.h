// File > Replays…: the recorded games of the replay folder, newest first, to play back at
// the normal pace or fast.
#pragma once

#include <QDialog>
#include <QString>
#include <functional>

class QPushButton;
class QTreeWidget;

namespace tessaly {

class ReplaysWindow : public QDialog {
 public:
  ReplaysWindow(const QString& folder, QWidget* parent = nullptr);
  // Lists the folder's recordings as they are now; each showing of the window does.
  void Refill();
  QTreeWidget* list() const { return list_; }
  // The recording chosen, and whether it is to be watched fast.
  std::function<void(const QString& path, bool fast)> onPlay;

 private:
  void PlayChosen(bool fast);

  QString folder_;
  QTreeWidget* list_;
  QPushButton* play_;
  QPushButton* fast_;
};

// "1:05" for 65 seconds of game ticks at the normal pace (10 ticks a second).
QString GameLength(long ticks);

}  // namespace tessaly
