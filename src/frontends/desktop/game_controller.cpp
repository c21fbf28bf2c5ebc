/*
 * Turns the controllers SDL reports into the key codes the game reads. Poll first takes in the
 * devices plugged in or out, which fill and empty the map of open pads, and then reads each open
 * pad's state through ControllerKeys. The map is keyed by instance id and owns its pads until
 * Close or the destructor releases them.
 */
#include "desktop/game_controller.h"

#include <SDL.h>

#include <algorithm>

#include "desktop/controller_keys.h"

namespace tessaly {

namespace {

ControllerState StateOf(SDL_GameController* pad) {
  ControllerState state;
  auto pressed = [pad](SDL_GameControllerButton button) {
    return SDL_GameControllerGetButton(pad, button) != 0;
  };
  state.up = pressed(SDL_CONTROLLER_BUTTON_DPAD_UP);
  state.down = pressed(SDL_CONTROLLER_BUTTON_DPAD_DOWN);
  state.left = pressed(SDL_CONTROLLER_BUTTON_DPAD_LEFT);
  state.right = pressed(SDL_CONTROLLER_BUTTON_DPAD_RIGHT);
  state.south = pressed(SDL_CONTROLLER_BUTTON_A);
  state.east = pressed(SDL_CONTROLLER_BUTTON_B);
  state.start = pressed(SDL_CONTROLLER_BUTTON_START);
  state.leftShoulder = pressed(SDL_CONTROLLER_BUTTON_LEFTSHOULDER);
  state.rightShoulder = pressed(SDL_CONTROLLER_BUTTON_RIGHTSHOULDER);
  state.stickX = SDL_GameControllerGetAxis(pad, SDL_CONTROLLER_AXIS_LEFTX);
  state.stickY = SDL_GameControllerGetAxis(pad, SDL_CONTROLLER_AXIS_LEFTY);
  return state;
}

}  // namespace

GameController::GameController() {
  // Only the controllers: the sound has its own subsystem, and Qt owns the window.
  // Controllers plugged in before the start are announced as added on the first poll.
  ready_ = SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0;
}

GameController::~GameController() {
  // The pads are closed while the subsystem still runs. It is quit only if its start succeeded, as
  // SDL counts starts and quits.
  for (auto& [id, pad] : open_) SDL_GameControllerClose(pad);
  if (ready_) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

void GameController::Open(int deviceIndex) {
  if (!SDL_IsGameController(deviceIndex)) return;
  SDL_GameController* pad = SDL_GameControllerOpen(deviceIndex);
  if (!pad) return;
  const int id = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(pad));
  // Opening a device that is already open gives the same pad with one more reference; this close
  // gives that reference back, so the map's single close still frees the pad.
  if (open_.count(id)) {
    SDL_GameControllerClose(pad);
    return;
  }
  open_[id] = pad;
}

void GameController::Close(int instanceId) {
  const auto found = open_.find(instanceId);
  if (found == open_.end()) return;
  SDL_GameControllerClose(found->second);
  open_.erase(found);
}

std::vector<int> GameController::Poll(bool inScrollWindow, const std::vector<int>& held) {
  if (!ready_) return {};
  SDL_Event event;
  SDL_PumpEvents();
  while (SDL_PeepEvents(&event, 1, SDL_GETEVENT, SDL_CONTROLLERDEVICEADDED,
                        SDL_CONTROLLERDEVICEREMOVED) > 0) {
    // An added event carries a device index, a removed event an instance id, hence the different
    // arguments of Open and Close.
    if (event.type == SDL_CONTROLLERDEVICEADDED) Open(event.cdevice.which);
    if (event.type == SDL_CONTROLLERDEVICEREMOVED) Close(event.cdevice.which);
  }
  // Two pads holding the same direction yield its key once.
  std::vector<int> keys;
  for (auto& [id, pad] : open_)
    for (int key : ControllerKeys(StateOf(pad), inScrollWindow, held))
      if (std::find(keys.begin(), keys.end(), key) == keys.end()) keys.push_back(key);
  return keys;
}

}  // namespace tessaly
