// Transporters: a player stepping the way one faces comes out beyond it, or beyond the
// nearest transporter further along its line that faces back.
#include "format/catalogue.h"
#include "rules/passability.h"
#include "rules/touch.h"
#include "state/game.h"
#include "text/directions.h"

namespace tessaly {

namespace {

int Facing(const Creature& c) {
  return StepDirection(c.Xstep, c.Ystep);
}

// The transporter on tile (x, y) that faces `facing`, if any.
bool FacingTransporterAt(Game& game, int board, int x, int y, int facing) {
  if (game.board(board).ElementGrid(x, y) != kTransporter) return false;
  const int s = game.CreatureAt(board).Get(x, y);
  return s != 0 && Facing(game.creature(board, s)) == facing;
}

void Land(Creature& player, int x, int y) {
  player.NewXloc = static_cast<std::uint8_t>(x);
  player.NewYloc = static_cast<std::uint8_t>(y);
}

}  // namespace

bool UseTransporter(Game& game, int transporterSlot) {
  const int board = game.state.CurrentBoard;
  if (!IsSlotNumber(transporterSlot)) return false;
  Creature& player = game.creature(board, 1);
  const Creature& transporter = game.creature(board, transporterSlot);
  const int facing = Facing(transporter);
  const int stepping = StepDirection(player.NewXloc - player.Xloc, player.NewYloc - player.Yloc);
  if (facing == kIdle || stepping != facing) return false;

  const Step step = StepOfDirection(facing);
  const int tx = transporter.Xloc;
  const int ty = transporter.Yloc;
  if (CanMoveTo(game, tx + step.dx, ty + step.dy, kPlayer, board, 0) == 0) {
    Land(player, tx + step.dx, ty + step.dy);
    return true;
  }
  // The landing tile beyond a partner is taken as it is, but never outside the play area.
  const int back = OppositeDirection(facing);
  for (int x = tx + step.dx, y = ty + step.dy; InPlayArea(x + step.dx, y + step.dy);
       x += step.dx, y += step.dy) {
    if (FacingTransporterAt(game, board, x, y, back)) {
      Land(player, x + step.dx, y + step.dy);
      return true;
    }
  }
  return false;
}

}  // namespace tessaly
