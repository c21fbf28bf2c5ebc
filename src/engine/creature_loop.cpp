#include "engine/creature_loop.h"

#include <limits>

#include "elements/behavior.h"
#include "engine/movement.h"
#include "script/interpreter.h"
#include "world/board_view.h"
#include "world/catalogue.h"
#include "world/game.h"

namespace tessaly {

namespace {

// The slot's record on the current board, looked up afresh: a turn may change the board.
Creature& Slot(Game& game, int slot) {
  return game.creature(game.state.CurrentBoard, slot);
}

void Act(Game& game, int slot) {
  if (!Slot(game, slot).Code.empty() && !Slot(game, slot).Dead && Slot(game, slot).ID == kObject)
    RunObjectScript(game, slot);
  // The behaviour works on the slot itself, and runs even after the program killed it.
  Creature& c = Slot(game, slot);
  ElementBehavior(game, c.ID, c);
  if (c.NewXloc != c.Xloc || c.NewYloc != c.Yloc) MoveCreature(game, slot);
  Creature& after = Slot(game, slot);
  after.Currentinst = static_cast<std::int16_t>(after.Pointer & 0xFFFF);
  game.CreatureAt(game.state.CurrentBoard)
      .Set(after.Xloc, after.Yloc, static_cast<std::uint8_t>(slot));
}

void CountDownAndAct(Game& game, int slot) {
  Creature& c = Slot(game, slot);
  // The countdown stops at its lowest value: wrapping round would make a creature with the
  // lowest cycle wait 65535 ticks instead of acting on every one.
  if (c.Cyclesleft > std::numeric_limits<std::int16_t>::min()) --c.Cyclesleft;
  if (c.Cyclesleft > 0) return;
  // Cycle 0 and 1 both act on every tick.
  c.Cyclesleft = c.Cycle;
  Act(game, slot);
}

// Takes a dead creature off its tile, unless something else has taken the tile.
void Remove(Game& game, int slot) {
  const int b = game.state.CurrentBoard;
  Board& board = game.board(b);
  Creature& c = Slot(game, slot);
  const int x = c.Xloc, y = c.Yloc;
  if (InGrid(x, y)) {
    CreatureMap& at = game.CreatureAt(b);
    if (board.ElementGrid(x, y) == c.ID) {
      board.ElementGrid(x, y) = c.UnderID;
      board.ColorGrid(x, y) = c.UnderColor;
      at.Set(x, y, 0);
    } else if (const int other = at.Get(x, y); other != 0 && other != slot) {
      game.creature(b, other).UnderID = 0;
    }
  }
  c.Xloc = c.Yloc = 0;
  if (InGrid(c.NewXloc, c.NewYloc)) MarkTile(game, b, c.NewXloc, c.NewYloc);
  c.NewXloc = c.NewYloc = 0;
}

}  // namespace

void RunCreatures(Game& game) {
  for (int slot = 1; slot <= kSlotCount; ++slot) {
    // While paused only the player acts.
    if (slot != 1 && !game.state.Running) break;
    Creature& c = Slot(game, slot);
    if (c.Xloc == 0 && c.Yloc == 0 && !c.Dead) c.Dead = true;
    if (!c.Dead) CountDownAndAct(game, slot);
    const Creature& now = Slot(game, slot);
    if (now.Dead && now.Xloc != 0 && now.Yloc != 0) Remove(game, slot);
  }
}

void TakeOffBoard(Game& game, int slot) {
  Creature& c = Slot(game, slot);
  const int x = c.Xloc, y = c.Yloc;
  c.Dead = true;
  Remove(game, slot);
  // A creature whose tile did not show its element leaves the tile as it is, and the map
  // must not name it there any longer.
  CreatureMap& at = game.CreatureAt(game.state.CurrentBoard);
  if (at.Get(x, y) == slot) at.Set(x, y, 0);
}

void RebuildCreatureMap(Game& game) {
  const int b = game.state.CurrentBoard;
  CreatureMap& at = game.CreatureAt(b);
  at.ClearPlayArea();
  // Dead slots stand at (0, 0) and so write into that border tile.
  for (int slot = 1; slot <= kSlotCount; ++slot) {
    const Creature& c = game.creature(b, slot);
    // While paused, a creature killed this tick still stands on its tile until its slot
    // acts again; it must not hide the living creature that took the tile.
    if (c.Dead && (c.Xloc != 0 || c.Yloc != 0)) continue;
    at.Set(c.Xloc, c.Yloc, static_cast<std::uint8_t>(slot));
  }
}

}  // namespace tessaly
