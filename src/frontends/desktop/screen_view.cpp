/*
 * Shows either the title picture or the latest frame in the widget, enlarged by a whole factor.
 * Present takes a frame into frame_ and asks for a repaint of the changed part; the drawing itself
 * is done in paintEvent. ScaleFactor and ScreenRect are worked out from the widget's size at each
 * call, so both methods agree on the place after a resize. Keys are passed on through onKey.
 */
#include "desktop/screen_view.h"

#include <QKeyEvent>
#include <QPaintEvent>
#include <QPainter>
#include <algorithm>

#include "desktop/frame_image.h"
#include "desktop/title_picture.h"

namespace tessaly {

ScreenView::ScreenView(QWidget* parent) : QWidget(parent), title_(MakeTitlePicture()) {
  setFocusPolicy(Qt::StrongFocus);
  setAttribute(Qt::WA_OpaquePaintEvent);
  // One whole screen at least: a smaller window would cut the board.
  setMinimumSize(kScreenWidth, kScreenHeight);
}

void ScreenView::Present(const Frame& frame, const Palette& palette) {
  // Only what changed is repainted, and nothing when the frame is the one already shown.
  const QRect changed = frame_.Update(frame, palette);
  // The frame has been taken in by now even if the title covers it, so HideTitlePicture has a
  // current picture to reveal.
  if (changed.isEmpty() || titleShown_) return;
  const QRect screen = ScreenRect();
  const int factor = ScaleFactor();
  update(QRect(screen.topLeft() + changed.topLeft() * factor, changed.size() * factor));
}

void ScreenView::HideTitlePicture() {
  if (!titleShown_) return;
  titleShown_ = false;
  update();
}

// Where 3 fits, a choice of 2 gives 2, and 5 or 0 gives 3. The floor of 1 also keeps paintEvent
// from dividing by zero in a widget smaller than the screen.
int ScreenView::ScaleFactor() const {
  const int fits = std::min(width() / kScreenWidth, height() / kScreenHeight);
  const int factor = chosenScale_ > 0 ? std::min(chosenScale_, fits) : fits;
  return std::max(1, factor);
}

void ScreenView::SetChosenScale(int factor) {
  chosenScale_ = factor;
  update();
}

QRect ScreenView::ScreenRect() const {
  const int factor = ScaleFactor();
  const QSize size(kScreenWidth * factor, kScreenHeight * factor);
  return QRect(QPoint((width() - size.width()) / 2, (height() - size.height()) / 2), size);
}

QSize ScreenView::sizeHint() const {
  return QSize(kScreenWidth, kScreenHeight);
}

void ScreenView::paintEvent(QPaintEvent* event) {
  QPainter painter(this);
  const QRect target = ScreenRect();
  // The widget is marked opaque, so Qt does not clear behind it and the border has to be painted
  // here.
  const QRegion border = QRegion(event->rect()).subtracted(target);
  for (const QRect& part : border) painter.fillRect(part, Qt::black);
  // Only the screen pixels under the exposed part are drawn, whole source pixels each.
  const int factor = ScaleFactor();
  const QRect exposed = event->rect().intersected(target).translated(-target.topLeft());
  if (exposed.isEmpty()) return;
  // Both corners are inclusive, as QRect's right and bottom are. At factor 3, exposed columns 4 to
  // 10 come from source columns 1 to 3, which are drawn whole over columns 3 to 11.
  const QRect source(QPoint(exposed.left() / factor, exposed.top() / factor),
                     QPoint(exposed.right() / factor, exposed.bottom() / factor));
  const QRect drawn(target.topLeft() + source.topLeft() * factor, source.size() * factor);
  painter.drawImage(drawn, titleShown_ ? title_ : frame_.image(), source);
}

void ScreenView::keyPressEvent(QKeyEvent* event) {
  if (onKey) onKey(*event, true);
}

void ScreenView::keyReleaseEvent(QKeyEvent* event) {
  if (onKey) onKey(*event, false);
}

}  // namespace tessaly
