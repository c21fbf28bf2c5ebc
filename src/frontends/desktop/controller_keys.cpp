/*
 * Translates one poll of a controller into a list of held keys, then strips the shoulder codes
 * from that list. ControllerKeys keeps no state and relies on the caller passing the previous
 * keys; ControllerShoulders remembers the last poll itself, so Follow must run on every one.
 */
#include "desktop/controller_keys.h"

#include <algorithm>

#include "state/keyboard.h"

namespace tessaly {

std::vector<int> ControllerKeys(const ControllerState& state, bool inScrollWindow,
                                const std::vector<int>& held) {
  const auto wasHeld = [&held](int key) {
    return std::find(held.begin(), held.end(), key) != held.end();
  };
  std::vector<int> keys;
  if (state.up || state.stickY < -kStickDeadZone) keys.push_back(kKeyUp);
  if (state.down || state.stickY > kStickDeadZone) keys.push_back(kKeyDown);
  if (state.left || state.stickX < -kStickDeadZone) keys.push_back(kKeyLeft);
  if (state.right || state.stickX > kStickDeadZone) keys.push_back(kKeyRight);
  if (state.south) {
    // Shift held as a scroll window opens stays Shift, and Enter held as it closes stays Enter; a
    // fresh press goes by the window.
    const bool enter = wasHeld(kKeyEnter) || (inScrollWindow && !wasHeld(kKeyLeftShift));
    keys.push_back(enter ? kKeyEnter : kKeyLeftShift);
  }
  if (state.east && (inScrollWindow || wasHeld(kKeyEscape))) keys.push_back(kKeyEscape);
  if (state.start) keys.push_back('P');
  if (state.leftShoulder) keys.push_back(kControllerRewind);
  if (state.rightShoulder) keys.push_back(kControllerFastForward);
  return keys;
}

ControllerShoulders::Change ControllerShoulders::Follow(std::vector<int>& keys) {
  auto take = [&keys](int code) {
    const auto found = std::find(keys.begin(), keys.end(), code);
    if (found == keys.end()) return false;
    keys.erase(found);
    return true;
  };
  const bool rewind = take(kControllerRewind);
  const bool fast = take(kControllerFastForward);
  // Rewind reports both edges, fast-forward the press alone.
  const Change change{rewind != rewind_, rewind, fast && !fast_};
  rewind_ = rewind;
  fast_ = fast;
  return change;
}

}  // namespace tessaly
