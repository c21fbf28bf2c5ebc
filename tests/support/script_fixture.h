// A small board with objects on it, and one command line run on an object's behalf.
#pragma once

#include <string>

#include "format/catalogue.h"
#include "script/script_run.h"
#include "support/board_setup.h"
#include "support/program_text.h"

namespace tessaly::testing {

class ScriptBoard {
 public:
  ScriptBoard() : game(*t.game) { t.Play(); }

  // A live object in `slot` at (x, y); the board's creature count covers it.
  Creature& Object(int slot, int x, int y, std::string code = "") {
    Creature& o = PutCreature(game, 1, slot, kObject, x, y);
    o.Code = std::move(code);
    if (game.board(1).CreatureCount < slot)
      game.board(1).CreatureCount = static_cast<std::int16_t>(slot);
    return o;
  }
  // A run of `slot` about to execute `line`, as the interpreter hands it over.
  ScriptRun RunOf(int slot, const std::string& line) {
    ScriptRun run(game, slot);
    run.line = line;
    run.lineLength = static_cast<std::int32_t>(line.size());
    game.script.AdvanceLine = true;
    return run;
  }
  // Runs one command handler on `line` and returns the run it left.
  template <class Handler>
  ScriptRun Run(Handler handler, int slot, const std::string& line) {
    ScriptRun run = RunOf(slot, line);
    handler(run);
    return run;
  }
  void MovePlayer(int x, int y) {
    Creature& p = player();
    game.board(1).ElementGrid(p.Xloc, p.Yloc) = kEmpty;
    game.CreatureAt(1).Set(p.Xloc, p.Yloc, 0);
    PutCreature(game, 1, 1, kPlayer, x, y);
  }
  Creature& player() { return game.creature(1, 1); }
  Creature& slot(int s) { return game.creature(1, s); }
  int Element(int x, int y) { return game.board(1).ElementGrid(x, y); }
  int Colour(int x, int y) { return game.board(1).ColorGrid(x, y); }

  TestGame t;
  Game& game;
};

}  // namespace tessaly::testing
