/*
 * Lays one note over the corner of its parent, and a timer hides it again.
 */
#include "desktop/notice_label.h"

namespace tessaly {

namespace {
constexpr int kShownMilliseconds = 4000;
}

NoticeLabel::NoticeLabel(QWidget* parent) : QLabel(parent) {
  setObjectName("notice");
  setStyleSheet("background: rgba(0, 0, 0, 200); color: white; padding: 4px;");
  setAttribute(Qt::WA_TransparentForMouseEvents);
  hide();
  timer_.setSingleShot(true);
  connect(&timer_, &QTimer::timeout, this, &QLabel::hide);
}

void NoticeLabel::Show(const QString& text) {
  setText(text);
  adjustSize();
  move(0, 0);
  show();
  raise();
  // Starting a running timer begins its time anew, so a second note also gets its full time.
  timer_.start(kShownMilliseconds);
}

}  // namespace tessaly
