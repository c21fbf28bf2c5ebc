// A game controller plugged in while the program runs: SDL's virtual controller stands in
// for the device.
#include <gtest/gtest.h>

#include <SDL.h>

#include "desktop/game_controller.h"
#include "state/keyboard.h"

namespace tessaly {
namespace {

// Polls until the keys are `expected`, as the loop polls pass after pass.
std::vector<int> PollFor(GameController& controller, const std::vector<int>& expected) {
  std::vector<int> keys;
  for (int pass = 0; pass < 20 && keys != expected; ++pass) {
    keys = controller.Poll();
    SDL_Delay(5);
  }
  return keys;
}

TEST(GameController, PluggedInItsButtonsAreGameKeysAndUnpluggedNothingIsHeld) {
  GameController controller;
  if (!controller.Ready()) GTEST_SKIP() << "no SDL game controller support here";
  EXPECT_TRUE(controller.Poll().empty());

  const int index = SDL_JoystickAttachVirtual(
      SDL_JOYSTICK_TYPE_GAMECONTROLLER, SDL_CONTROLLER_AXIS_MAX, SDL_CONTROLLER_BUTTON_MAX, 0);
  ASSERT_GE(index, 0) << SDL_GetError();
  SDL_Joystick* device = SDL_JoystickOpen(index);
  ASSERT_NE(device, nullptr) << SDL_GetError();
  SDL_JoystickSetVirtualButton(device, SDL_CONTROLLER_BUTTON_A, SDL_PRESSED);
  SDL_JoystickSetVirtualAxis(device, SDL_CONTROLLER_AXIS_LEFTX, -32768);
  EXPECT_EQ(PollFor(controller, {kKeyLeft, kKeyLeftShift}),
            (std::vector<int>{kKeyLeft, kKeyLeftShift}));

  SDL_JoystickSetVirtualButton(device, SDL_CONTROLLER_BUTTON_A, SDL_RELEASED);
  SDL_JoystickSetVirtualAxis(device, SDL_CONTROLLER_AXIS_LEFTX, 0);
  SDL_JoystickSetVirtualButton(device, SDL_CONTROLLER_BUTTON_START, SDL_PRESSED);
  EXPECT_EQ(PollFor(controller, {'P'}), std::vector<int>{'P'});

  // Unplugged while a button is down: nothing is held any more.
  SDL_JoystickClose(device);
  SDL_JoystickDetachVirtual(index);
  EXPECT_EQ(PollFor(controller, {}), std::vector<int>{});
}

}  // namespace
}  // namespace tessaly
