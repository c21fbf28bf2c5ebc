// Game controllers through SDL's game controller support, read from the main loop. No
// controller, or no SDL controller support at all, is the usual case and says nothing.
#pragma once

#include <map>
#include <vector>

struct _SDL_GameController;

namespace tessaly {

class GameController {
 public:
  GameController();
  ~GameController();
  GameController(const GameController&) = delete;
  GameController& operator=(const GameController&) = delete;
  // Takes in controllers plugged in or out since the last call; the game keys all of them
  // hold now (ControllerKeys says how they are read).
  std::vector<int> Poll(bool inScrollWindow = false, const std::vector<int>& held = {});
  bool Ready() const { return ready_; }

 private:
  void Open(int deviceIndex);
  void Close(int instanceId);

  bool ready_ = false;
  std::map<int, _SDL_GameController*> open_;
};

}  // namespace tessaly
