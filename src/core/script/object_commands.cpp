// Commands through which an object changes itself: become, bind, char, cycle, die, lock and
// unlock.
#include <algorithm>
#include <string>

#include "display/board_view.h"
#include "rules/weapons.h"
#include "script/command_arguments.h"
#include "script/script_run.h"
#include "script/world_commands.h"
#include "state/game.h"
#include "state/program_writes.h"
#include "text/case_fold.h"
#include "text/text_reading.h"

namespace tessaly {

namespace {

// Puts the element on the object's tile in its place, and ends the object.
void PlaceInstead(ScriptRun& run, int element, std::uint8_t colour) {
  Creature& self = run.self();
  const int x = self.Xloc, y = self.Yloc;
  if (FirstFreeSlot(run.game) != 0) {
    // A new creature takes another slot; the object's record lasts until the tick removes it.
    PlaceElement(run.game, element, x, y, 0, colour, 1);
    self.Dead = true;
    return;
  }
  // On a full board the object's own slot, freed first, is the only one a new creature can
  // take.
  self.Dead = true;
  PlaceElement(run.game, element, x, y, 0, colour, 1);
  // A creature that took the slot stands on the empty floor the object stood on.
  if (!self.Dead) self.UnderID = 0;
}

}  // namespace

void CommandBecome(ScriptRun& run) {
  const BecomeWords kind = ReadBecomeWords(CommandRest(run.line));
  const int colour = kind.colour;
  const int element = kind.element;
  if (element < 0) return;

  run.redrawOwnTile = true;
  Creature& self = run.self();
  Board& board = run.game.current();
  if (self.UnderID != 0) {
    // What the object stood on comes back instead of the new element.
    board.ElementGrid(self.Xloc, self.Yloc) = self.UnderID;
    board.ColorGrid(self.Xloc, self.Yloc) = self.UnderColor;
    self.Dead = true;
  } else {
    std::uint8_t colourByte =
        colour >= 0 ? static_cast<std::uint8_t>(colour) : board.ColorGrid(self.Xloc, self.Yloc);
    PlaceInstead(run, element, colourByte);
  }
}

bool IsBindSource(std::string_view code, std::string_view name) {
  // The name and the line break after it: the whole first line, letter case aside.
  return code.size() > name.size() + 1 && code.front() == '@' &&
         StartsWithIgnoringCase(code.substr(1), name) && code[name.size() + 1] == '\r';
}

void CommandBind(ScriptRun& run) {
  const std::string_view name = CommandRest(run.line);
  Game& game = run.game;
  const int board = game.state.CurrentBoard;
  const int last = std::min<int>(game.board(board).CreatureCount, kSlotCount);
  // Found or not, the pointer is placed here: without a source the object waits on this line.
  game.script.AdvanceLine = false;
  for (int slot = 2; slot <= last; ++slot) {
    const Creature& source = game.creature(board, slot);
    if (!IsBindSource(source.Code, name)) continue;
    if (slot != run.slot)
      ChangeProgram(game, board, run.slot, [&source](std::string& code) { code = source.Code; });
    run.self().Pointer = 0;
    return;
  }
}

void CommandChar(ScriptRun& run) {
  run.self().P1 = static_cast<std::uint8_t>(ReadNumber(CommandRest(run.line)) & 0xFF);
  run.redrawOwnTile = true;
  --run.counter;
}

void CommandCycle(ScriptRun& run) {
  Creature& self = run.self();
  self.Cycle = self.Cyclesleft = ReadNumber(CommandRest(run.line));
}

void CommandDie(ScriptRun& run) {
  run.self().Dead = true;
  run.redrawOwnTile = true;
}

void CommandLock(ScriptRun& run) {
  run.self().P2 = 1;
}

void CommandUnlock(ScriptRun& run) {
  run.self().P2 = 0;
}

}  // namespace tessaly
