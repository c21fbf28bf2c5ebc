/*
 * Finds a place for a dialog next to a given rectangle. PlaceBeside is pure geometry: it measures
 * the room on four sides, takes the first that suffices or else the one that falls least short,
 * and clamps the result to the screen. MoveBeside supplies the dialog's size and the screen's
 * available area.
 */
#include "desktop/editor/dialog_placement.h"

#include <QScreen>
#include <QWidget>
#include <algorithm>
#include <array>

namespace tessaly {

QPoint PlaceBeside(QSize size, QRect avoid, QRect screen) {
  constexpr int kGap = 8;
  const int middleY = avoid.center().y() - size.height() / 2;
  const int middleX = avoid.center().x() - size.width() / 2;
  struct Side {
    QPoint at;
    int room;  // how much of the window's extent across that side fits
    int needed;
  };
  // The order is the order of preference. QRect's right() is the last pixel inside: with avoid
  // ending at 299 on a screen ending at 1919, the window starts at 308 and has 1612 pixels of
  // room.
  const std::array<Side, 4> sides = {
      Side{
          {avoid.right() + 1 + kGap, middleY}, screen.right() - avoid.right() - kGap, size.width()},
      Side{{avoid.left() - kGap - size.width(), middleY},
           avoid.left() - screen.left() - kGap,
           size.width()},
      Side{{middleX, avoid.bottom() + 1 + kGap},
           screen.bottom() - avoid.bottom() - kGap,
           size.height()},
      Side{{middleX, avoid.top() - kGap - size.height()},
           avoid.top() - screen.top() - kGap,
           size.height()},
  };
  const auto fits = std::find_if(sides.begin(), sides.end(),
                                 [](const Side& side) { return side.room >= side.needed; });
  // Room less need is compared, not room alone: 50 pixels short below beats 300 short on the
  // right.
  const Side& chosen =
      fits != sides.end()
          ? *fits
          : *std::max_element(sides.begin(), sides.end(), [](const Side& a, const Side& b) {
              return a.room - a.needed < b.room - b.needed;
            });
  // For a window larger than the screen the upper bound would fall below the lower, which
  // std::clamp does not allow; the max pins it to the left edge, and likewise to the top.
  const int x = std::clamp(chosen.at.x(), screen.left(),
                           std::max(screen.left(), screen.right() + 1 - size.width()));
  const int y = std::clamp(chosen.at.y(), screen.top(),
                           std::max(screen.top(), screen.bottom() + 1 - size.height()));
  return {x, y};
}

void MoveBeside(QWidget& dialog, QRect avoid, const QWidget& near) {
  // The size must be settled first, since the placement is computed from it.
  dialog.adjustSize();
  const QScreen* screen = near.screen();
  if (!screen) return;
  dialog.move(PlaceBeside(dialog.size(), avoid, screen->availableGeometry()));
}

}  // namespace tessaly
