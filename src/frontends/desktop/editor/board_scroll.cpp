/*
 * Zooms the canvas inside its scroll area while holding one point still: the point is kept as a
 * fraction of the board, and after the zoom the scroll bars are set so that this fraction lies
 * where it did in the viewport.
 */
#include "desktop/editor/board_scroll.h"

#include <QScrollBar>

#include "desktop/editor/board_canvas.h"

namespace tessaly {

BoardScroll::BoardScroll(BoardCanvas* canvas, QWidget* parent)
    : QScrollArea(parent), canvas_(canvas) {
  setObjectName("editorCanvasScroll");
  setWidgetResizable(true);
  setAlignment(Qt::AlignCenter);
  setFrameShape(QFrame::NoFrame);
  setWidget(canvas);
  setFocusProxy(canvas);
}

void BoardScroll::Zoom(int zoom) {
  const QPoint middle = canvas_->mapFrom(viewport(), viewport()->rect().center());
  ZoomAbout(zoom, middle);
}

void BoardScroll::ZoomAbout(int zoom, QPoint at) {
  const QRect before = canvas_->BoardRect();
  // Both this and the fractions must be taken before SetZoom, which changes the board's rectangle.
  const QPoint inWindow = canvas_->mapTo(viewport(), at);
  const double fx = static_cast<double>(at.x() - before.left()) / before.width();
  const double fy = static_cast<double>(at.y() - before.top()) / before.height();
  canvas_->SetZoom(zoom);
  // Laid out now, not on the next pass, so the scroll bars know their new range.
  canvas_->resize(canvas_->minimumSize().expandedTo(viewport()->size()));
  const QRect after = canvas_->BoardRect();
  const QPoint point(after.left() + static_cast<int>(fx * after.width()),
                     after.top() + static_cast<int>(fy * after.height()));
  // If the point is now at canvas x 600 and was at 200 in the viewport, the bar goes to 400.
  horizontalScrollBar()->setValue(point.x() - inWindow.x());
  verticalScrollBar()->setValue(point.y() - inWindow.y());
}

}  // namespace tessaly
