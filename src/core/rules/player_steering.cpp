// The player's turn: the arrow keys step or, with Shift held, shoot; walking off the play
// area takes an exit to the neighbouring board.
#include "format/catalogue.h"
#include "rules/behavior_parts.h"
#include "rules/destination.h"
#include "rules/passability.h"
#include "rules/weapons.h"
#include "state/game.h"
#include "state/keyboard.h"

namespace tessaly {

namespace {

// The first arrow key found down, in the order left, right, up, down.
int ArrowDown(const Game& game) {
  if (KeyIsDown(game, kKeyLeft)) return kWest;
  if (KeyIsDown(game, kKeyRight)) return kEast;
  if (KeyIsDown(game, kKeyUp)) return kNorth;
  if (KeyIsDown(game, kKeyDown)) return kSouth;
  return kIdle;
}

bool ShiftDown(const Game& game) {
  return KeyIsDown(game, kKeyLeftShift) || KeyIsDown(game, kKeyRightShift);
}

void ReadKeys(Game& game, Creature& player) {
  const int arrow = ArrowDown(game);
  if (arrow == kIdle) return;
  // An arrow ends a pause made with the pause key, and the step or shot goes ahead.
  if (game.state.pausedByPlayer) {
    game.state.pausedByPlayer = false;
    game.state.Running = true;
  }
  if (ShiftDown(game)) {
    Shoot(game, player.Xloc, player.Yloc, arrow, 0);
    return;
  }
  const Step step = StepOfDirection(arrow);
  player.NewXloc = static_cast<std::uint8_t>(player.Xloc + step.dx);
  player.NewYloc = static_cast<std::uint8_t>(player.Yloc + step.dy);
}

// An exit leads to a board of this world other than the one being played.
bool IsExit(Game& game, int exit) {
  return exit > 1 && exit != game.state.CurrentBoard && ReadyDestination(game, exit);
}

// Only that board's own player (with whatever it stands on) may be where the player
// arrives; anything else there closes the exit, as if there were none.
bool ArrivalIsFree(Game& game, int board, int x, int y) {
  const Creature& own = game.creature(board, 1);
  if (!own.Dead && own.Xloc == x && own.Yloc == y) return true;
  const int standing = game.CreatureAt(board).Get(x, y);
  return (standing == 0 || standing == 1) && CanMoveTo(game, x, y, kPlayer, board, 0) == 0;
}

// Takes the exit when there is one; the player of that board arrives at (x, y).
bool TakeExit(Game& game, int exit, int x, int y) {
  if (!IsExit(game, exit) || !ArrivalIsFree(game, exit, x, y)) return false;
  game.state.PendingBoard = static_cast<std::int16_t>(exit);
  Creature& arriving = game.creature(exit, 1);
  arriving.Xloc = static_cast<std::uint8_t>(x);
  arriving.Yloc = static_cast<std::uint8_t>(y);
  return true;
}

// Without an exit the target stays outside the play area and the border refuses it.
void LeaveByEdges(Game& game, Creature& player) {
  const Board& here = game.current();
  if (player.NewXloc > kPlayWidth && TakeExit(game, here.ExitEast, 1, player.Yloc)) {
    player.NewXloc = kPlayWidth;
  }
  if (player.NewXloc < 1 && TakeExit(game, here.ExitWest, kPlayWidth, player.Yloc)) {
    player.NewXloc = 1;
  }
  if (player.NewYloc > kPlayHeight && TakeExit(game, here.ExitSouth, player.Xloc, 1)) {
    player.NewYloc = kPlayHeight;
  }
  if (player.NewYloc < 1 && TakeExit(game, here.ExitNorth, player.Xloc, kPlayHeight)) {
    player.NewYloc = 1;
  }
}

}  // namespace

void SteerPlayer(Game& game, Creature& player) {
  if (game.state.Mode == kModePlaying) {
    if (game.state.health > 0) ReadKeys(game, player);
    LeaveByEdges(game, player);
  }
  // The entry pause ends once the player has stepped away from where it came in.
  const Board& here = game.current();
  if (!game.state.pausedByPlayer && (player.Xloc != here.EnterX || player.Yloc != here.EnterY)) {
    game.state.Running = true;
  }
}

}  // namespace tessaly
