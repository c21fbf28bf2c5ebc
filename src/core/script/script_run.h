// The state of one run of a creature's program, shared by the interpreter and its commands.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "state/game.h"

namespace tessaly {

struct ScriptRun {
  ScriptRun(Game& running, int runningSlot) : game(running), slot(runningSlot) {}

  Game& game;
  int slot;  // on the current board
  // The line being executed; a continuation that is not another kind of line has a "#"
  // put in front of it (`hashAdded`).
  std::string line;
  std::int32_t lineLength = 0;  // as read from the program, before any "#" was added
  bool hashAdded = false;
  std::string message;  // text lines collected in this run
  // Counted lines of this run. A command that is not counted takes back the one the
  // interpreter adds after it (--counter).
  std::int32_t counter = 0;
  bool stop = false;
  bool reuseLine = false;
  bool redrawOwnTile = false;

  Creature& self() const { return game.creature(game.state.CurrentBoard, slot); }
  // The line as it stands in the program.
  std::string_view AsRead() const {
    return hashAdded ? std::string_view(line).substr(1) : std::string_view(line);
  }
};

// Runs the rest of the current line, from `offset` characters into the line as read, as a
// continuation in this same run (after a condition that held, or take's else-word).
void StartContinuation(ScriptRun& run, std::size_t offset);

}  // namespace tessaly
