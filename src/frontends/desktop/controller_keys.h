// What a game controller's buttons and stick mean to the game.
#pragma once

#include <vector>

namespace tessaly {

struct ControllerState {
  bool up = false, down = false, left = false, right = false;  // the d-pad
  int stickX = 0, stickY = 0;  // the left stick, -32768 to 32767, down and right positive
  bool south = false;          // A on most pads, cross on others
  bool east = false;           // B on most pads, circle on others
  bool start = false;
  bool leftShoulder = false, rightShoulder = false;
};

// The shoulder buttons are the window's, not the game's: codes past the game's key table.
inline constexpr int kControllerRewind = 0x1000;
inline constexpr int kControllerFastForward = 0x1001;

// The stick counts as pushed from this far out: a stick at rest never drifts the player.
inline constexpr int kStickDeadZone = 16000;

// The game keys a controller holds: the d-pad or the stick moves, the south button is the
// shoot modifier (held with a move it shoots that way), Start is P; the left shoulder
// rewinds and the right one turns fast-forward on and off. In a scroll window the south
// button is Enter and the east button Escape. A button keeps the key it was pressed as
// while it is held (`held`: the keys of the last poll), so a window that opens under a
// held shot is not closed by it.
std::vector<int> ControllerKeys(const ControllerState& state, bool inScrollWindow = false,
                                const std::vector<int>& held = {});

// The shoulders as a window follows them from poll to poll.
class ControllerShoulders {
 public:
  struct Change {
    bool rewindChanged = false;  // the left shoulder went down or up: rewindHeld says which
    bool rewindHeld = false;
    bool fastPressed = false;  // the right shoulder went down: fast-forward toggles
  };
  // Takes the shoulders' codes out of `keys` (the game never sees them) and says what changed.
  Change Follow(std::vector<int>& keys);

 private:
  bool rewind_ = false;
  bool fast_ = false;
};

}  // namespace tessaly
