// The board's canvas in a scroll area: zoomed past the window it scrolls, and a zoom by the
// wheel keeps the tile under the pointer where it was.
#pragma once

#include <QScrollArea>

namespace tessaly {

class BoardCanvas;

class BoardScroll : public QScrollArea {
 public:
  BoardScroll(BoardCanvas* canvas, QWidget* parent = nullptr);
  // Zooms to `zoom` (0 fits the board to the window) keeping the board's point under `at`,
  // a point of the canvas, under the same point of the window.
  void ZoomAbout(int zoom, QPoint at);
  void Zoom(int zoom);

 private:
  BoardCanvas* canvas_;
};

}  // namespace tessaly
