// The programs of one board, as messages, bind and the checks of each program find them.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "world/game.h"

namespace tessaly {

// Facts of the whole world that a program's checks need.
struct WorldFacts {
  // In lower case: the flags the world starts with and every flag a program sets.
  std::vector<std::string> flags;
};

// Whether a flag test of `word` can hold: some flag the world can have starts with it.
bool FlagCanBeSet(const WorldFacts& facts, std::string_view word);

struct BoardPrograms {
  BoardPrograms(const Game& game, int board);

  // A program of another creature than the player.
  struct Program {
    int slot;
    const Creature* creature;
  };
  const Game& game;
  int board;
  std::vector<Program> programs;  // by slot
};

// Whether the program has a line a message to `label` (":" included) finds, now or after a
// "#restore" brings a zapped one back.
bool HasLabel(std::string_view code, std::string_view label);

}  // namespace tessaly
