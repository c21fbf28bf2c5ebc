// The board being edited, drawn as the game draws it and scaled by a whole factor, with a
// cursor and a rectangle selection. It turns keys and the mouse into requests; the window
// carries them out on the world.
#pragma once

#include <QPoint>
#include <QRect>
#include <QWidget>
#include <functional>
#include <optional>

#include "desktop/editor/board_picture.h"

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

  int ScaleFactor() const;
  // Where the board lies in the widget.
  QRect BoardRect() const;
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

 protected:
  void paintEvent(QPaintEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  // Tab toggles drawing rather than moving the keyboard to the next widget.
  bool focusNextPrevChild(bool) override { return false; }

 private:
  void MoveCursor(int dx, int dy, bool extendSelection);
  // A key while typing; false for one that is not the typing's.
  bool TypeKey(const QKeyEvent& event);
  // Plots every tile from the cursor to `tile`, so a fast drag leaves no gaps.
  void DragTo(QPoint tile);
  void Call(const std::function<void(QPoint)>& request) const;
  QRect TileRect(QRect tiles) const;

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
};

}  // namespace tessaly
