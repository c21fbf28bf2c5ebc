// The canvas's keys and mouse: the cursor, the tools, typing and selecting.
#include <QKeyEvent>
#include <QMouseEvent>
#include <QWheelEvent>
#include <cstdlib>

#include "desktop/editor/board_canvas.h"
#include "desktop/editor/board_canvas_shared.h"

namespace tessaly {

// A false result sends the key on to keyPressEvent's own switch, so arrows, Tab and Delete still
// work while typing. Space is character 32 and is therefore written as text.
bool BoardCanvas::TypeKey(const QKeyEvent& event) {
  switch (event.key()) {
    case Qt::Key_Escape:
      SetTyping(false);
      return true;
    case Qt::Key_Backspace:
      // The cursor steps back first because Call passes the cursor's tile. In column 1 it cannot
      // step back, and that tile itself is cleared.
      SetCursor(cursor_ - QPoint(1, 0));
      Call(onClear);
      return true;
    case Qt::Key_Return:
    case Qt::Key_Enter:
      // On the bottom row the clamp keeps y at 25, so the cursor returns to the start of the same
      // row.
      SetCursor(QPoint(1, cursor_.y() + 1));
      return true;
    default:
      break;
  }
  // The printable characters of the code page are those of ASCII.
  const QString text = event.text();
  if (text.size() != 1 || text[0].unicode() < 32 || text[0].unicode() > 126) return false;
  if (onType) onType(cursor_, static_cast<char>(text[0].unicode()));
  // Moves only after the character is sent. In column 60 the cursor stays, and the next character
  // goes to the same tile.
  SetCursor(cursor_ + QPoint(1, 0));
  return true;
}

void BoardCanvas::Call(const std::function<void(QPoint)>& request) const {
  if (request) request(cursor_);
}

void BoardCanvas::MoveCursor(int dx, int dy, bool extendSelection) {
  // Set before the cursor moves, so the starting tile is included: from (10, 5), Shift and Right
  // twice selects columns 10 to 12.
  if (extendSelection && !anchor_) anchor_ = cursor_;
  if (!extendSelection && selection_) SetSelection(std::nullopt);
  SetCursor(cursor_ + QPoint(dx, dy));
  if (extendSelection) {
    selection_ = canvas::Spanning(*anchor_, cursor_);
    update();
  } else if (drawing_) {
    Call(onPlot);
  }
}

void BoardCanvas::StartShape(CanvasTool tool) {
  SetTool(tool);
  // After SetTool, which drops the corner. Choosing the shape's key again therefore restarts the
  // shape at the cursor.
  corner_ = cursor_;
  update();
  if (onCursorMoved) onCursorMoved();
}

void BoardCanvas::DrawShape() {
  if (!corner_) return;
  const QPoint from = *corner_;
  // Cleared before the request goes out, so the handler finds no shape pending; the corner travels
  // in the copy.
  corner_.reset();
  update();
  if (onShape) onShape(tool_, from, cursor_);
}

void BoardCanvas::UseTool() {
  switch (tool_) {
    case CanvasTool::kPencil:
      return Call(onPlot);
    case CanvasTool::kFill:
      return Call(onFill);
    case CanvasTool::kSelect:
      return;
    default:
      // The first use marks the corner, the second draws to the cursor.
      return corner_ ? DrawShape() : StartShape(tool_);
  }
}

void BoardCanvas::keyPressEvent(QKeyEvent* event) {
  const bool shift = event->modifiers() & Qt::ShiftModifier;
  // Tested before typing, so combinations with Ctrl, Alt or Meta are passed on to the parent and
  // never written as text.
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
      return UseTool();
    case Qt::Key_Tab:
      SetTyping(false);
      if (tool_ != CanvasTool::kPencil) SetTool(CanvasTool::kPencil);
      SetDrawing(!drawing_);
      // MoveCursor plots only after a move, so the tile where drawing begins is plotted here.
      if (drawing_) Call(onPlot);
      return;
    case Qt::Key_P:
      return SetTool(CanvasTool::kPencil);
    case Qt::Key_R:
      return StartShape(shift ? CanvasTool::kFilledRectangle : CanvasTool::kRectangle);
    case Qt::Key_L:
      return StartShape(CanvasTool::kLine);
    case Qt::Key_S:
      return SetTool(CanvasTool::kSelect);
    case Qt::Key_F:
      SetTool(CanvasTool::kFill);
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
      // Escape undoes one thing at a time: the pending shape, then the selection, and with neither
      // it goes to the parent.
      if (corner_) {
        corner_.reset();
        update();
        if (onCursorMoved) onCursorMoved();
        return;
      }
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
  // The middle button, or Ctrl and a click, only move the cursor.
  if (event->button() != Qt::LeftButton || (event->modifiers() & Qt::ControlModifier)) return;
  if (event->modifiers() & Qt::ShiftModifier) {
    SetSelection(QRect(*tile, QSize(1, 1)));
    // SetSelection leaves the anchor alone when given tiles, so it is set here for a following
    // drag to extend from.
    anchor_ = *tile;
    return;
  }
  if (selection_) SetSelection(std::nullopt);
  PressWithTool(*tile);
}

void BoardCanvas::PressWithTool(QPoint tile) {
  clickPlotted_ = false;
  switch (tool_) {
    case CanvasTool::kPencil:
      // Set before the callbacks run, so a handler that calls EndStroke is not overruled. The
      // stroke is announced before its first plot, which thus belongs to it.
      plotting_ = true;
      clickPlotted_ = true;
      if (onStrokeStarts) onStrokeStarts();
      return Call(onPlot);
    case CanvasTool::kFill:
      return Call(onFill);
    case CanvasTool::kSelect:
      // A drag from here selects; a click only moves the cursor.
      anchor_ = tile;
      return;
    default:
      corner_ = tile;
      shapeDragged_ = true;
      update();
      return;
  }
}

void BoardCanvas::mouseMoveEvent(QMouseEvent* event) {
  if (!(event->buttons() & Qt::LeftButton)) return;
  const auto tile = TileAt(event->position().toPoint());
  // Movement within one tile is ignored, so a slightly shaky click still counts as a click for the
  // double click.
  if (!tile || *tile == cursor_) return;
  clickPlotted_ = false;
  if (anchor_) {
    SetCursor(*tile);
    selection_ = canvas::Spanning(*anchor_, cursor_);
    update();
  } else if (plotting_) {
    DragTo(*tile);
  } else {
    // With a shape's corner set, moving the cursor is enough to stretch the shape, since
    // ShapeTiles runs from corner to cursor.
    SetCursor(*tile);
  }
}

void BoardCanvas::DragTo(QPoint tile) {
  const QPoint from = cursor_;
  // The longer distance sets the number of steps: (10, 5) to (14, 7) takes 4 and visits (11, 5),
  // (12, 6), (13, 6) and (14, 7). The loop tests plotting_ each time because a handler of onPlot
  // may call EndStroke.
  const int steps = std::max(std::abs(tile.x() - from.x()), std::abs(tile.y() - from.y()));
  for (int i = 1; i <= steps && plotting_; ++i) {
    const QPoint step(from.x() + (tile.x() - from.x()) * i / steps,
                      from.y() + (tile.y() - from.y()) * i / steps);
    SetCursor(step);
    Call(onPlot);
  }
}

void BoardCanvas::mouseReleaseEvent(QMouseEvent*) {
  if (tool_ == CanvasTool::kSelect && !selection_) anchor_.reset();
  if (shapeDragged_) {
    shapeDragged_ = false;
    // A click without a drag is a shape of one tile, which a double click takes back.
    clickPlotted_ = corner_ == cursor_;
    return DrawShape();
  }
  // A stroke already stopped by EndStroke does not report its end here.
  if (!plotting_) return;
  plotting_ = false;
  if (onStrokeEnds) onStrokeEnds();
}

void BoardCanvas::mouseDoubleClickEvent(QMouseEvent* event) {
  const auto tile = TileAt(event->position().toPoint());
  if (!tile || event->button() != Qt::LeftButton) return;
  if (event->modifiers() & Qt::ControlModifier) return;
  // The first click's press and release have been handled by now, so its plot is taken back before
  // the edit request. Clicks that filled or selected leave clickPlotted_ false.
  if (clickPlotted_ && *tile == cursor_ && onTakeBackClick) onTakeBackClick();
  clickPlotted_ = false;
  SetCursor(*tile);
  Call(onEdit);
}

void BoardCanvas::wheelEvent(QWheelEvent* event) {
  if (!(event->modifiers() & Qt::ControlModifier) || !onZoomWheel) {
    event->ignore();  // the scroll area around scrolls
    return;
  }
  // One notch of a usual wheel is 120, so 240 gives 2 steps and -120 gives -1.
  const int steps = event->angleDelta().y() / 120;
  if (steps != 0) onZoomWheel(steps, event->position().toPoint());
  event->accept();
}

}  // namespace tessaly
