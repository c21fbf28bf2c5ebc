#include "play/creature_loop.h"

#include <limits>

#include "format/catalogue.h"
#include "rules/behavior.h"
#include "rules/creature_removal.h"
#include "rules/movement.h"
#include "script/interpreter.h"
#include "state/game.h"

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

}  // namespace

void RunCreatures(Game& game) {
  for (int slot = 1; slot <= kSlotCount; ++slot) {
    // While paused only the player acts.
    if (slot != 1 && !game.state.Running) break;
    Creature& c = Slot(game, slot);
    if (c.Xloc == 0 && c.Yloc == 0 && !c.Dead) c.Dead = true;
    if (!c.Dead) CountDownAndAct(game, slot);
    const Creature& now = Slot(game, slot);
    if (now.Dead && now.Xloc != 0 && now.Yloc != 0) RemoveDeadCreature(game, slot);
  }
}

}  // namespace tessaly
