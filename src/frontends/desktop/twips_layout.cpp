/*
 * Turns boxes given in twips into pixel geometry for widgets and windows. Children have to be
 * placed before SizeWindowTwips runs, since it measures them.
 */
#include "desktop/twips_layout.h"

#include <QWidget>

namespace tessaly {

QRect TwipsRect(int left, int top, int width, int height) {
  return QRect(TwipsToPixels(left), TwipsToPixels(top), TwipsToPixels(width),
               TwipsToPixels(height));
}

void PlaceTwips(QWidget& widget, int left, int top, int width, int height) {
  QRect box = TwipsRect(left, top, width, height);
  box.setSize(box.size().expandedTo(widget.sizeHint()));
  widget.setGeometry(box);
}

void SizeWindowTwips(QWidget& window, int width, int height) {
  QSize size(TwipsToPixels(width), TwipsToPixels(height));
  const QRect children = window.childrenRect();
  // QRect's right is the last column inside, so adding 4 leaves three free pixels past the
  // outermost child.
  size = size.expandedTo(QSize(children.right() + 4, children.bottom() + 4));
  window.resize(size);
}

}  // namespace tessaly
