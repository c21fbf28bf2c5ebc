#include "shell/screen_view.h"

#include <QKeyEvent>
#include <QPainter>
#include <algorithm>

#include "shell/frame_image.h"
#include "shell/title_picture.h"

namespace tessaly {

ScreenView::ScreenView(QWidget* parent)
    : QWidget(parent), title_(MakeTitlePicture()), image_(MakeScreenImage()) {
  setFocusPolicy(Qt::StrongFocus);
  setAttribute(Qt::WA_OpaquePaintEvent);
  setMinimumSize(kScreenWidth / 2, kScreenHeight / 2);
}

void ScreenView::Present(const Frame& frame, const Palette& palette) {
  // Nothing is repainted when the frame is the one already shown.
  if (ConvertFrame(frame, palette, image_) && !titleShown_) update(ScreenRect());
}

void ScreenView::HideTitlePicture() {
  if (!titleShown_) return;
  titleShown_ = false;
  update();
}

int ScreenView::ScaleFactor() const {
  return std::max(1, std::min(width() / kScreenWidth, height() / kScreenHeight));
}

QRect ScreenView::ScreenRect() const {
  const int factor = ScaleFactor();
  const QSize size(kScreenWidth * factor, kScreenHeight * factor);
  return QRect(QPoint((width() - size.width()) / 2, (height() - size.height()) / 2), size);
}

QSize ScreenView::sizeHint() const {
  return QSize(kScreenWidth, kScreenHeight);
}

void ScreenView::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  const QRect target = ScreenRect();
  const QRegion border = QRegion(rect()).subtracted(target);
  for (const QRect& part : border) painter.fillRect(part, Qt::black);
  painter.drawImage(target, titleShown_ ? title_ : image_);
}

void ScreenView::keyPressEvent(QKeyEvent* event) {
  if (onKey) onKey(*event, true);
}

void ScreenView::keyReleaseEvent(QKeyEvent* event) {
  if (onKey) onKey(*event, false);
}

}  // namespace tessaly
