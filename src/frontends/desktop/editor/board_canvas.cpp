#include "desktop/editor/board_canvas.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <algorithm>
#include <cstdlib>

#include "format/records.h"
#include "pixels/palette.h"

namespace tessaly {

namespace {

constexpr int kBoardWidth = kPlayWidth * kCellWidth;
constexpr int kBoardHeight = kPlayHeight * kCellHeight;

QPoint Clamped(QPoint tile) {
  return {std::clamp(tile.x(), 1, kPlayWidth), std::clamp(tile.y(), 1, kPlayHeight)};
}

QRect Spanning(QPoint a, QPoint b) {
  return QRect(QPoint(std::min(a.x(), b.x()), std::min(a.y(), b.y())),
               QPoint(std::max(a.x(), b.x()), std::max(a.y(), b.y())));
}

}  // namespace

BoardCanvas::BoardCanvas(QWidget* parent) : QWidget(parent) {
  setFocusPolicy(Qt::StrongFocus);
  setAttribute(Qt::WA_OpaquePaintEvent);
  setMinimumSize(kBoardWidth, kBoardHeight);
  setMouseTracking(false);
}

void BoardCanvas::Show(Game& game, int b) {
  game_ = &game;
  board_ = b;
  Repaint();
}

void BoardCanvas::Repaint() {
  if (game_) picture_.Paint(*game_, board_);
  update();
}

void BoardCanvas::SetCursor(QPoint tile) {
  const QPoint clamped = Clamped(tile);
  if (clamped == cursor_) return;
  cursor_ = clamped;
  update();
  if (onCursorMoved) onCursorMoved();
}

void BoardCanvas::SetDrawing(bool drawing) {
  if (drawing == drawing_) return;
  drawing_ = drawing;
  update();
  if (onDrawingChanged) onDrawingChanged();
}

void BoardCanvas::SetTyping(bool typing) {
  if (typing == typing_) return;
  typing_ = typing;
  if (typing_) SetDrawing(false);
  update();
  if (onDrawingChanged) onDrawingChanged();
}

bool BoardCanvas::TypeKey(const QKeyEvent& event) {
  switch (event.key()) {
    case Qt::Key_Escape:
      SetTyping(false);
      return true;
    case Qt::Key_Backspace:
      SetCursor(cursor_ - QPoint(1, 0));
      Call(onClear);
      return true;
    case Qt::Key_Return:
    case Qt::Key_Enter:
      SetCursor(QPoint(1, cursor_.y() + 1));
      return true;
    default:
      break;
  }
  // The printable characters of the code page are those of ASCII.
  const QString text = event.text();
  if (text.size() != 1 || text[0].unicode() < 32 || text[0].unicode() > 126) return false;
  if (onType) onType(cursor_, static_cast<char>(text[0].unicode()));
  SetCursor(cursor_ + QPoint(1, 0));
  return true;
}

void BoardCanvas::SetSelection(std::optional<QRect> tiles) {
  selection_ = tiles;
  if (!tiles) anchor_.reset();
  update();
}

int BoardCanvas::ScaleFactor() const {
  return std::max(1, std::min(width() / kBoardWidth, height() / kBoardHeight));
}

QRect BoardCanvas::BoardRect() const {
  const QSize size = QSize(kBoardWidth, kBoardHeight) * ScaleFactor();
  return QRect(QPoint((width() - size.width()) / 2, (height() - size.height()) / 2), size);
}

std::optional<QPoint> BoardCanvas::TileAt(QPoint point) const {
  const QRect board = BoardRect();
  if (!board.contains(point)) return std::nullopt;
  const QPoint inside = point - board.topLeft();
  const int cellWidth = kCellWidth * ScaleFactor(), cellHeight = kCellHeight * ScaleFactor();
  return Clamped(QPoint(inside.x() / cellWidth + 1, inside.y() / cellHeight + 1));
}

QSize BoardCanvas::sizeHint() const {
  return QSize(kBoardWidth, kBoardHeight);
}

QRect BoardCanvas::TileRect(QRect tiles) const {
  const int factor = ScaleFactor();
  const QPoint origin = BoardRect().topLeft();
  return QRect(
      origin + QPoint((tiles.left() - 1) * kCellWidth, (tiles.top() - 1) * kCellHeight) * factor,
      QSize(tiles.width() * kCellWidth, tiles.height() * kCellHeight) * factor);
}

void BoardCanvas::paintEvent(QPaintEvent* event) {
  QPainter painter(this);
  const QRect board = BoardRect();
  for (const QRect& part : QRegion(event->rect()).subtracted(board))
    painter.fillRect(part, Qt::black);
  painter.drawImage(board, picture_.image());
  if (selection_) {
    painter.setPen(QPen(Qt::yellow, 1, Qt::DashLine));
    painter.drawRect(TileRect(*selection_).adjusted(0, 0, -1, -1));
  }
  // Two outlines, so the cursor shows on light tiles and on dark ones; red while drawing.
  const QRect cursor = TileRect(QRect(cursor_, QSize(1, 1)));
  painter.setPen(QPen(drawing_ ? Qt::red : typing_ ? Qt::green : Qt::white, 1));
  painter.drawRect(cursor.adjusted(0, 0, -1, -1));
  painter.setPen(QPen(Qt::black, 1));
  painter.drawRect(cursor.adjusted(1, 1, -2, -2));
}

void BoardCanvas::Call(const std::function<void(QPoint)>& request) const {
  if (request) request(cursor_);
}

void BoardCanvas::MoveCursor(int dx, int dy, bool extendSelection) {
  if (extendSelection && !anchor_) anchor_ = cursor_;
  if (!extendSelection && selection_) SetSelection(std::nullopt);
  SetCursor(cursor_ + QPoint(dx, dy));
  if (extendSelection) {
    selection_ = Spanning(*anchor_, cursor_);
    update();
  } else if (drawing_) {
    Call(onPlot);
  }
}

void BoardCanvas::keyPressEvent(QKeyEvent* event) {
  const bool shift = event->modifiers() & Qt::ShiftModifier;
  if (event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) {
    QWidget::keyPressEvent(event);
    return;
  }
  if (typing_ && TypeKey(*event)) return;
  switch (event->key()) {
    case Qt::Key_Left:
      return MoveCursor(-1, 0, shift);
    case Qt::Key_Right:
      return MoveCursor(1, 0, shift);
    case Qt::Key_Up:
      return MoveCursor(0, -1, shift);
    case Qt::Key_Down:
      return MoveCursor(0, 1, shift);
    case Qt::Key_Space:
      return Call(onPlot);
    case Qt::Key_Tab:
      SetTyping(false);
      SetDrawing(!drawing_);
      if (drawing_) Call(onPlot);
      return;
    case Qt::Key_F:
      return Call(onFill);
    case Qt::Key_Delete:
      return Call(onClear);
    case Qt::Key_Return:
    case Qt::Key_Enter:
      return Call(onEdit);
    case Qt::Key_C:
      return Call(onPick);
    case Qt::Key_T:
      return SetTyping(true);
    case Qt::Key_Escape:
      if (selection_) return SetSelection(std::nullopt);
      break;
    default:
      break;
  }
  QWidget::keyPressEvent(event);
}

void BoardCanvas::mousePressEvent(QMouseEvent* event) {
  const auto tile = TileAt(event->position().toPoint());
  if (!tile) return;
  SetCursor(*tile);
  if (event->button() == Qt::RightButton) return Call(onPick);
  if (event->button() != Qt::LeftButton) return;
  if (event->modifiers() & Qt::ShiftModifier) {
    SetSelection(QRect(*tile, QSize(1, 1)));
    anchor_ = *tile;
    return;
  }
  if (selection_) SetSelection(std::nullopt);
  plotting_ = true;
  clickPlotted_ = true;
  if (onStrokeStarts) onStrokeStarts();
  Call(onPlot);
}

void BoardCanvas::mouseMoveEvent(QMouseEvent* event) {
  if (!(event->buttons() & Qt::LeftButton)) return;
  const auto tile = TileAt(event->position().toPoint());
  if (!tile || *tile == cursor_) return;
  clickPlotted_ = false;
  if (anchor_) {
    SetCursor(*tile);
    selection_ = Spanning(*anchor_, cursor_);
    update();
  } else if (plotting_) {
    DragTo(*tile);
  } else {
    SetCursor(*tile);
  }
}

void BoardCanvas::DragTo(QPoint tile) {
  const QPoint from = cursor_;
  const int steps = std::max(std::abs(tile.x() - from.x()), std::abs(tile.y() - from.y()));
  for (int i = 1; i <= steps && plotting_; ++i) {
    const QPoint step(from.x() + (tile.x() - from.x()) * i / steps,
                      from.y() + (tile.y() - from.y()) * i / steps);
    SetCursor(step);
    Call(onPlot);
  }
}

void BoardCanvas::mouseReleaseEvent(QMouseEvent*) {
  if (!plotting_) return;
  plotting_ = false;
  if (onStrokeEnds) onStrokeEnds();
}

void BoardCanvas::mouseDoubleClickEvent(QMouseEvent* event) {
  const auto tile = TileAt(event->position().toPoint());
  if (!tile || event->button() != Qt::LeftButton) return;
  if (clickPlotted_ && *tile == cursor_ && onTakeBackClick) onTakeBackClick();
  clickPlotted_ = false;
  SetCursor(*tile);
  Call(onEdit);
}

}  // namespace tessaly
