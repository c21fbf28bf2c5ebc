// A short note over the screen's corner that goes by itself, for what the window itself did;
// the game's own lines stay untouched.
#pragma once

#include <QLabel>
#include <QTimer>

namespace tessaly {

class NoticeLabel : public QLabel {
 public:
  explicit NoticeLabel(QWidget* parent);
  void Show(const QString& text);

 private:
  QTimer timer_;
};

}  // namespace tessaly
