// The programs of one board, as messages, bind and the checks of each program find them.
#pragma once

#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "state/game.h"

namespace tessaly {

// Facts of the whole world that a program's checks need.
struct WorldFacts {
  // In lower case: the flags the world starts with and every flag a program sets.
  std::vector<std::string> flags;
};

// Whether a flag test of `word` can hold: some flag the world can have starts with it.
bool FlagCanBeSet(const WorldFacts& facts, std::string_view word);

struct BoardPrograms {
  BoardPrograms(const Game& checked, int number);

  // A program of another creature than the player.
  struct Program {
    int slot;
    const Creature* creature;
  };
  const Game& game;
  int board;
  std::vector<Program> programs;  // by slot

  // Who a message reaches on this board, the sender aside: up to two slots of each kind,
  // which tells for any sender whether someone else is left.
  struct Hearers {
    std::vector<int> named;      // programs the name addresses (all of them for "all")
    std::vector<int> withLabel;  // those of them with the label
  };
  const Hearers& HearersOf(std::string_view name, std::string_view label, bool toAll) const;

 private:
  // The programs a name can address, by their first lines in upper case without the "@":
  // those a name addresses are the run that starts with it.
  std::vector<std::pair<std::string, int>> openings_;
  // Many programs send the same messages; each is looked up once.
  mutable std::unordered_map<std::string, Hearers> hearers_;
};

// Whether the program has a line a message to `label` (":" included) finds, now or after a
// "#restore" brings a zapped one back.
bool HasLabel(std::string_view code, std::string_view label);

}  // namespace tessaly
