#include "desktop/key_table.h"

#include <QKeyEvent>

#include "state/keyboard.h"

namespace tessaly {

namespace {

int ShiftKeyFor(quint32 nativeVirtualKey) {
  // A platform that does not tell the two apart reports the left one.
  return nativeVirtualKey == kNativeRightShift ? kKeyRightShift : kKeyLeftShift;
}

int KeypadKeyFor(int qtKey) {
  switch (qtKey) {
    case Qt::Key_0:
      return kKeyNumpad0;
    case Qt::Key_Enter:
      return kKeyEnter;
    default:
      return 0;
  }
}

}  // namespace

int VirtualKeyFor(int qtKey, Qt::KeyboardModifiers modifiers, quint32 nativeVirtualKey) {
  if (modifiers.testFlag(Qt::KeypadModifier)) {
    if (const int code = KeypadKeyFor(qtKey)) return code;
  }
  if (qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z) return 'A' + (qtKey - Qt::Key_A);
  switch (qtKey) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
      return kKeyEnter;
    case Qt::Key_Escape:
      return kKeyEscape;
    case Qt::Key_Left:
      return kKeyLeft;
    case Qt::Key_Up:
      return kKeyUp;
    case Qt::Key_Right:
      return kKeyRight;
    case Qt::Key_Down:
      return kKeyDown;
    case Qt::Key_Shift:
      return ShiftKeyFor(nativeVirtualKey);
    case Qt::Key_QuoteLeft:
      // For keyboards without a keypad: the grave accent opens the console too.
      return kKeyNumpad0;
    default:
      return 0;
  }
}

int VirtualKeyFor(const QKeyEvent& event) {
  return VirtualKeyFor(event.key(), event.modifiers(), event.nativeVirtualKey());
}

}  // namespace tessaly
