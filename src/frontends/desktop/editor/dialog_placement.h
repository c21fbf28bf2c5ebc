// Where an editor dialog opens: beside what it edits, never over it.
#pragma once

#include <QRect>

class QWidget;

namespace tessaly {

// The place (top left, global) for a window of `size` beside `avoid` (global) within
// `screen`: right of it, else left, else below, else above; where none has room, the side
// with the most, kept within the screen.
QPoint PlaceBeside(QSize size, QRect avoid, QRect screen);
// Moves `dialog`, laid out at its size, beside `avoid` on the screen of `near`.
void MoveBeside(QWidget& dialog, QRect avoid, const QWidget& near);

}  // namespace tessaly
