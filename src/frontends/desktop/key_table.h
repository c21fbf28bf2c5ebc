// Qt key events to the virtual-key codes the game polls.
#pragma once

#include <Qt>
#include <QtGlobal>

class QKeyEvent;

namespace tessaly {

// The X11 key symbols of the two Shift keys, reported as the native virtual key.
inline constexpr quint32 kNativeLeftShift = 0xffe1;
inline constexpr quint32 kNativeRightShift = 0xffe2;

// The game's code for a key, or 0 for a key the game does not know. Qt's codes below 256
// are characters, so only the keys listed in the table are passed on.
int VirtualKeyFor(int qtKey, Qt::KeyboardModifiers modifiers, quint32 nativeVirtualKey);
int VirtualKeyFor(const QKeyEvent& event);

}  // namespace tessaly
