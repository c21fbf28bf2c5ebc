// Window layouts given in twips (15 to a pixel). A control whose text needs more room than
// its box grows, and the window grows with it, so nothing is clipped.
#pragma once

#include <QRect>

class QWidget;

namespace tessaly {

constexpr int TwipsToPixels(int twips) {
  return twips / 15;
}
QRect TwipsRect(int left, int top, int width, int height);
// Places `widget` at the box, grown to its size hint where that is larger.
void PlaceTwips(QWidget& widget, int left, int top, int width, int height);
// Sizes `window` to the client area, grown to hold every child.
void SizeWindowTwips(QWidget& window, int width, int height);

}  // namespace tessaly
