// The board being edited, drawn as the game draws it and scaled by a whole factor, with a
// cursor, a rectangle selection, a grid and the shape being drawn. It turns keys and the
// mouse into requests by the tool chosen; the window carries them out on the world.
#pragma once

#include <QPoint>
#include <QRect>
#include <QWidget>
#include <functional>
#include <optional>
#include <vector>

#include "desktop/editor/board_picture.h"
#include "desktop/editor/canvas_tool.h"

namespace tessaly {

struct Game;

class BoardCanvas : public QWidget {
 public:
  explicit BoardCanvas(QWidget* parent = nullptr);

  // Shows board b of `game` and repaints it; again after every change.
  void Show(Game& game, int b);
  void Repaint();

  // Tiles are counted as the game counts them: x 1..60, y 1..25.
  QPoint Cursor() const { return cursor_; }
  void SetCursor(QPoint tile);
  // Drawing: the cursor plots the pattern on every tile it moves to.
  bool Drawing() const { return drawing_; }
  void SetDrawing(bool drawing);
  // The mouse's stroke plots no more until the next press.
  void EndStroke() {
    plotting_ = false;
    clickPlotted_ = false;
  }
  // Typing: printable keys write text tiles, the cursor moving on; T starts it, Escape ends it.
  bool Typing() const { return typing_; }
  void SetTyping(bool typing);
  std::optional<QRect> Selection() const { return selection_; }
  void SetSelection(std::optional<QRect> tiles);

  CanvasTool Tool() const { return tool_; }
  // Chooses a tool; a shape begun with another one is dropped.
  void SetTool(CanvasTool tool);
  // The corner a shape is drawn from, while one is being drawn.
  std::optional<QPoint> ShapeCorner() const { return corner_; }
  // The tiles the shape from the corner to the cursor would cover; none without a corner.
  std::vector<QPoint> ShapeTiles() const;

  bool Grid() const { return grid_; }
  void SetGrid(bool shown);
  // The whole factor the board is shown at, 1..4, or 0 for the largest that fits.
  int Zoom() const { return zoom_; }
  void SetZoom(int zoom);
  static constexpr int kMostZoom = 4;

  int ScaleFactor() const;
  // Where the board lies in the widget.
  QRect BoardRect() const;
  // Where tiles lie in the widget.
  QRect TileRect(QRect tiles) const;
  // The tile under a point of the widget, if any.
  std::optional<QPoint> TileAt(QPoint point) const;
  const QImage& BoardImage() const { return picture_.image(); }
  QSize sizeHint() const override;

  // Requests, each with the tile concerned.
  std::function<void(QPoint)> onPlot;   // Space, a click, a drag or drawing as the cursor moves
  std::function<void(QPoint)> onFill;   // F
  std::function<void(QPoint)> onClear;  // Delete
  std::function<void(QPoint)> onEdit;   // Enter or a double click: the creature's fields
  std::function<void(QPoint)> onPick;   // C or a right click: the tile into the pattern
  // A double click's first click plotted; the window takes that plot back before editing.
  std::function<void()> onTakeBackClick;
  // A character typed while typing, for the tile under the cursor.
  std::function<void(QPoint, char)> onType;
  // A stroke of the mouse, press to release, whose plots are one change.
  std::function<void()> onStrokeStarts;
  std::function<void()> onStrokeEnds;
  std::function<void()> onCursorMoved;
  std::function<void()> onDrawingChanged;
  // A shape of the tool from one corner (or end) to the other.
  std::function<void(CanvasTool, QPoint, QPoint)> onShape;
  std::function<void()> onToolChanged;
  // Ctrl and the wheel: `steps` up (positive) or down, about a point of the widget.
  std::function<void(int steps, QPoint at)> onZoomWheel;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void wheelEvent(QWheelEvent* event) override;
  // Tab toggles drawing rather than moving the keyboard to the next widget.
  bool focusNextPrevChild(bool) override { return false; }

 private:
  void MoveCursor(int dx, int dy, bool extendSelection);
  // A key while typing; false for one that is not the typing's.
  bool TypeKey(const QKeyEvent& event);
  // Plots every tile from the cursor to `tile`, so a fast drag leaves no gaps.
  void DragTo(QPoint tile);
  void Call(const std::function<void(QPoint)>& request) const;
  // What Space does with the tool chosen.
  void UseTool();
  // A shape tool chosen by its key marks the cursor as the shape's corner.
  void StartShape(CanvasTool tool);
  void DrawShape();
  // A left press by the tool chosen, on `tile`.
  void PressWithTool(QPoint tile);
  void PaintGrid(QPainter& painter) const;
  void PaintShape(QPainter& painter) const;
  void PaintCursor(QPainter& painter) const;
  void UpdateSize();

  Game* game_ = nullptr;
  int board_ = 0;
  BoardPicture picture_;
  QPoint cursor_{1, 1};
  bool drawing_ = false;
  bool typing_ = false;
  std::optional<QRect> selection_;
  // Where a Shift selection started, from the keyboard or the mouse.
  std::optional<QPoint> anchor_;
  bool plotting_ = false;
  bool clickPlotted_ = false;
  CanvasTool tool_ = CanvasTool::kPencil;
  std::optional<QPoint> corner_;
  bool shapeDragged_ = false;  // a shape drawn by the mouse, press to release
  bool grid_ = false;
  int zoom_ = 0;
};

}  // namespace tessaly
