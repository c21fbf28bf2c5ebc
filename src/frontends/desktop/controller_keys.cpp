#include "desktop/controller_keys.h"

#include "state/keyboard.h"

namespace tessaly {

std::vector<int> ControllerKeys(const ControllerState& state) {
  std::vector<int> keys;
  if (state.up || state.stickY < -kStickDeadZone) keys.push_back(kKeyUp);
  if (state.down || state.stickY > kStickDeadZone) keys.push_back(kKeyDown);
  if (state.left || state.stickX < -kStickDeadZone) keys.push_back(kKeyLeft);
  if (state.right || state.stickX > kStickDeadZone) keys.push_back(kKeyRight);
  if (state.south) keys.push_back(kKeyLeftShift);
  if (state.start) keys.push_back('P');
  if (state.leftShoulder) keys.push_back(kControllerRewind);
  if (state.rightShoulder) keys.push_back(kControllerFastForward);
  return keys;
}

}  // namespace tessaly
