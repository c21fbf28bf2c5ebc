// A running game on board 1 with the player at (30, 12), for the touch and behaviour tests.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "format/catalogue.h"
#include "rules/touch.h"
#include "support/board_setup.h"

namespace tessaly::testing {

class ElementsTest : public ::testing::Test {
 protected:
  ElementsTest() : game(*t.game) {
    t.Play();
    game.board(1).CreatureCount = 20;
  }

  Creature& Player() { return game.creature(1, 1); }
  Creature& Slot(int s) { return game.creature(1, s); }
  std::uint8_t TileAt(int x, int y) { return game.board(1).ElementGrid(x, y); }
  std::uint8_t ColourAt(int x, int y) { return game.board(1).ColorGrid(x, y); }

  // Starts a fresh tick for the sound gates and forgets what was played so far.
  void FreshTick() {
    game.sound.SoundThisTick = false;
    t.platform.positionsPlayed.clear();
    game.board(1).Message.clear();
  }

  // Slot s asks to step to (x, y) and the touch rules decide.
  int Touch(int s, int x, int y) {
    FreshTick();
    Slot(s).NewXloc = static_cast<std::uint8_t>(x);
    Slot(s).NewYloc = static_cast<std::uint8_t>(y);
    return TouchTile(game, 1, s);
  }
  int PlayerTouches(int x, int y) { return Touch(1, x, y); }

  std::vector<int> Sounds() const { return t.Sounds(); }
  std::string Message() { return game.board(1).Message; }

  TestGame t;
  Game& game;
};

}  // namespace tessaly::testing
