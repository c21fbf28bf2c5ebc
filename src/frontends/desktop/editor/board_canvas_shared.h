// Tile arithmetic shared by the canvas's drawing and its handling of keys and the mouse.
#pragma once

#include <QPoint>
#include <QRect>
#include <algorithm>

#include "format/records.h"

namespace tessaly::canvas {

inline QPoint Clamped(QPoint tile) {
  return {std::clamp(tile.x(), 1, kPlayWidth), std::clamp(tile.y(), 1, kPlayHeight)};
}

// The rectangle with corners a and b, both included.
inline QRect Spanning(QPoint a, QPoint b) {
  return QRect(QPoint(std::min(a.x(), b.x()), std::min(a.y(), b.y())),
               QPoint(std::max(a.x(), b.x()), std::max(a.y(), b.y())));
}

}  // namespace tessaly::canvas
