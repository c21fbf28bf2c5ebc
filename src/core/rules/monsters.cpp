// The monsters' shared step choice, and the tiger's shot.
#include <cmath>

#include "rules/behavior.h"
#include "rules/behavior_parts.h"
#include "rules/weapons.h"
#include "state/game.h"
#include "text/directions.h"

namespace tessaly {

namespace {

// Int(U x range), rounding down also when the range is negative.
int DrawFloor(Game& game, int range) {
  return static_cast<int>(std::floor(game.random.Uniform() * range));
}

constexpr int kNeverFires = 128;
constexpr int kLastFiringP2 = 9;

}  // namespace

void SeekOrWander(Game& game, int intelligence, Creature& record) {
  if (DrawFloor(game, 9 - intelligence) == 0) {
    const Creature& player = game.player();
    if (game.random.Below(2) == 0) {
      if (player.Yloc < record.Yloc) record.NewYloc = record.Yloc - 1;
      if (player.Yloc > record.Yloc) record.NewYloc = record.Yloc + 1;
    } else {
      if (player.Xloc < record.Xloc) record.NewXloc = record.Xloc - 1;
      if (player.Xloc > record.Xloc) record.NewXloc = record.Xloc + 1;
    }
    return;
  }
  switch (game.random.Below(4)) {
    case 0:
      record.NewXloc = record.Xloc - 1;
      break;
    case 1:
      record.NewXloc = record.Xloc + 1;
      break;
    case 2:
      record.NewYloc = record.Yloc - 1;
      break;
    default:
      record.NewYloc = record.Yloc + 1;
      break;
  }
}

void ActTiger(Game& game, Creature& tiger) {
  SeekOrWander(game, tiger.P1, tiger);
  if (tiger.P2 >= kNeverFires) return;
  // Above 9 the range turns negative and the draw never comes out 0 in practice; such a
  // tiger is taken to never fire.
  const int r = DrawFloor(game, 9 - tiger.P2);
  if (r == 0 && tiger.P2 <= kLastFiringP2) {
    const int direction = ParseDirection(game, tiger.Number, "seek");
    Shoot(game, tiger.Xloc, tiger.Yloc, direction, 1);
  }
}

}  // namespace tessaly
