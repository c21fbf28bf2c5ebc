/*
 * Holds the canvas's state and paints it. Show and Repaint render the board into picture_, and
 * paintEvent then stretches that image over BoardRect and lays grid, shape, selection and cursor
 * on top, so a change to the world needs Repaint while a moved cursor needs only update().
 * Painting and TileAt both take their placement from BoardRect and ScaleFactor, so a click lands
 * on the tile drawn there. The setters that have a callback call it last, when the new state can
 * already be read back.
 */
#include "desktop/editor/board_canvas.h"

#include <QPaintEvent>
#include <QPainter>
#include <algorithm>

#include "desktop/editor/board_canvas_shared.h"
#include "editing/shape_editing.h"
#include "format/records.h"
#include "pixels/palette.h"

namespace tessaly {

namespace {

constexpr int kBoardWidth = kPlayWidth * kCellWidth;
constexpr int kBoardHeight = kPlayHeight * kCellHeight;

}  // namespace

BoardCanvas::BoardCanvas(QWidget* parent) : QWidget(parent) {
  setFocusPolicy(Qt::StrongFocus);
  // Qt does not erase the background under this widget, so paintEvent has to fill the margins
  // around the board itself.
  setAttribute(Qt::WA_OpaquePaintEvent);
  setMouseTracking(false);
  UpdateSize();
}

void BoardCanvas::Show(Game& game, int b) {
  // Only the address is kept, so the game must outlive its use here: Repaint reads it again.
  game_ = &game;
  board_ = b;
  Repaint();
}

void BoardCanvas::Repaint() {
  if (game_) picture_.Paint(*game_, board_);
  update();
}

void BoardCanvas::SetCursor(QPoint tile) {
  const QPoint clamped = canvas::Clamped(tile);
  // Compared after clamping: a push against the right edge, (61, 5), becomes (60, 5) and, if the
  // cursor is there already, neither repaints nor notifies.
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

void BoardCanvas::SetSelection(std::optional<QRect> tiles) {
  selection_ = tiles;
  // MoveCursor sets an anchor only when there is none, so one left behind would make the next
  // Shift selection start from the old place.
  if (!tiles) anchor_.reset();
  update();
}

void BoardCanvas::SetTool(CanvasTool tool) {
  // The corner goes here, so StartShape must set its own after calling SetTool.
  corner_.reset();
  shapeDragged_ = false;
  // Drawing as the cursor moves is the pencil's.
  if (tool != CanvasTool::kPencil) SetDrawing(false);
  tool_ = tool;
  update();
  if (onToolChanged) onToolChanged();
}

std::vector<QPoint> BoardCanvas::ShapeTiles() const {
  std::vector<QPoint> tiles;
  if (!corner_) return tiles;
  // The line keeps the order of its ends, the rectangle does not: from (5, 3) to (2, 4) the area
  // is x 2, y 3, width 4, height 2.
  const QRect area = canvas::Spanning(*corner_, cursor_);
  const std::vector<editing::TilePlace> places =
      tool_ == CanvasTool::kLine
          ? editing::LineTiles(corner_->x(), corner_->y(), cursor_.x(), cursor_.y())
          : editing::RectangleTiles({area.x(), area.y(), area.width(), area.height()},
                                    tool_ == CanvasTool::kFilledRectangle);
  for (const auto& [x, y] : places) tiles.emplace_back(x, y);
  return tiles;
}

void BoardCanvas::SetGrid(bool shown) {
  grid_ = shown;
  update();
}

void BoardCanvas::SetZoom(int zoom) {
  zoom_ = std::clamp(zoom, 0, kMostZoom);
  UpdateSize();
  update();
}

// Zoomed, the canvas is as large as the board at that factor, and the scroll area around it
// scrolls; fitted, it takes the room it is given.
void BoardCanvas::UpdateSize() {
  const QSize board(kBoardWidth, kBoardHeight);
  setMinimumSize(board * std::max(zoom_, 1));
  updateGeometry();
}

int BoardCanvas::ScaleFactor() const {
  if (zoom_ > 0) return zoom_;
  // Whole division, and the tighter direction decides: room for 3.7 boards across and 2.2 down
  // gives 3 and 2, so 2. A widget smaller than the board still gets 1.
  return std::max(1, std::min(width() / kBoardWidth, height() / kBoardHeight));
}

QRect BoardCanvas::BoardRect() const {
  const QSize size = QSize(kBoardWidth, kBoardHeight) * ScaleFactor();
  return QRect(QPoint(std::max(0, (width() - size.width()) / 2),
                      std::max(0, (height() - size.height()) / 2)),
               size);
}

std::optional<QPoint> BoardCanvas::TileAt(QPoint point) const {
  const QRect board = BoardRect();
  if (!board.contains(point)) return std::nullopt;
  const QPoint inside = point - board.topLeft();
  const int cellWidth = kCellWidth * ScaleFactor(), cellHeight = kCellHeight * ScaleFactor();
  // Tiles count from 1, hence the added one: a point two and a half cells in from the left is in
  // column 3.
  return canvas::Clamped(QPoint(inside.x() / cellWidth + 1, inside.y() / cellHeight + 1));
}

QSize BoardCanvas::sizeHint() const {
  return QSize(kBoardWidth, kBoardHeight) * std::max(zoom_, 1);
}

QRect BoardCanvas::TileRect(QRect tiles) const {
  const int factor = ScaleFactor();
  const QPoint origin = BoardRect().topLeft();
  // The inverse of TileAt: at factor 2, tiles from column 3 and two wide start four cell widths
  // from the board's left and span four.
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
  if (grid_) PaintGrid(painter);
  PaintShape(painter);
  if (selection_) {
    painter.setPen(QPen(Qt::yellow, 1, Qt::DashLine));
    // A one-pixel pen draws a rectangle one pixel wider and higher than its size; the adjustment
    // keeps the outline inside the tiles.
    painter.drawRect(TileRect(*selection_).adjusted(0, 0, -1, -1));
  }
  PaintCursor(painter);
}

// Lines between the tiles, faint so the board still reads.
void BoardCanvas::PaintGrid(QPainter& painter) const {
  const QRect board = BoardRect();
  const int factor = ScaleFactor();
  painter.setPen(QPen(QColor(128, 128, 128, 110), 1));
  for (int x = 1; x < kPlayWidth; ++x) {
    const int at = board.left() + x * kCellWidth * factor;
    painter.drawLine(at, board.top(), at, board.bottom());
  }
  for (int y = 1; y < kPlayHeight; ++y) {
    const int at = board.top() + y * kCellHeight * factor;
    painter.drawLine(board.left(), at, board.right(), at);
  }
}

// The shape as it would be drawn: its tiles shaded, its corner marked.
void BoardCanvas::PaintShape(QPainter& painter) const {
  if (!corner_) return;
  for (const QPoint& tile : ShapeTiles())
    painter.fillRect(TileRect(QRect(tile, QSize(1, 1))), QColor(255, 255, 0, 100));
  painter.setPen(QPen(Qt::yellow, 1));
  painter.drawRect(TileRect(QRect(*corner_, QSize(1, 1))).adjusted(0, 0, -1, -1));
}

// Two outlines, so the cursor shows on light tiles and on dark ones; red while drawing.
void BoardCanvas::PaintCursor(QPainter& painter) const {
  const QRect cursor = TileRect(QRect(cursor_, QSize(1, 1)));
  painter.setPen(QPen(drawing_ ? Qt::red : typing_ ? Qt::green : Qt::white, 1));
  painter.drawRect(cursor.adjusted(0, 0, -1, -1));
  painter.setPen(QPen(Qt::black, 1));
  // One pixel further in than the first outline: on a 16-pixel tile the outer one runs from pixel
  // 0 to 15, this one from 1 to 14.
  painter.drawRect(cursor.adjusted(1, 1, -2, -2));
}

}  // namespace tessaly
