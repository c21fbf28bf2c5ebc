// What a bullet does to what it hits, and how it glances off a ricochet beside it.
#include "format/catalogue.h"
#include "rules/behavior.h"
#include "rules/touch.h"
#include "rules/touch_rules.h"
#include "rules/weapons.h"
#include "sound/sound_effects.h"
#include "state/game.h"
#include "text/directions.h"
#include "text/labels.h"

namespace tessaly {

namespace {

constexpr int kElement43 = 43;

// The harmful creature hit dies; then the bullet glances off a ricochet beside it or dies.
void StopBullet(Game& game, int board, int slot, Creature& bullet) {
  const int hit = game.CreatureAt(board).Get(bullet.NewXloc, bullet.NewYloc);
  if (hit != 0) {
    // When the map names the bullet's own slot, the caller's record is used, so the death mark
    // lands on the record the rest of this function works on.
    Creature& victim = hit == slot ? bullet : game.creature(board, hit);
    if (victim.Harmful) victim.Dead = true;
  }
  // The ricochet is looked for beside the tile the bullet stands on, not beside the one it hit.
  const int turn = SideRicochet(game, bullet.Xloc, bullet.Yloc, bullet.Walkdirection);
  if (turn == kIdle) {
    bullet.Dead = true;
    return;
  }
  bullet.Walkdirection = static_cast<std::uint8_t>(turn);
  // The default case of BulletTouches marks the bullet dead beforehand, so a glance has to revive
  // it.
  bullet.Dead = false;
  ElementBehavior(game, kBullet, bullet);
  PlaySFX(game, 'Q');
}

}  // namespace

// Judges the tile the bullet asks to enter. Only water lets it go on; any other tile cancels the
// step, whether the bullet dies, glances off or turns back.
int BulletTouches(Game& game, int board, int slot, Creature& bullet) {
  Board& tiles = game.board(board);
  const int x = bullet.NewXloc;
  const int y = bullet.NewYloc;
  switch (tiles.ElementGrid(x, y)) {
    case kWater:
      return kProceed;
    case kPlayer:
      HurtPlayer(game);
      StopBullet(game, board, slot, bullet);
      break;
    case kObject:
      // Shots reach locked objects too.
      JumpToLabel(game, board, game.CreatureAt(board).Get(x, y), ":shot");
      StopBullet(game, board, slot, bullet);
      break;
    case kGem:
      tiles.ElementGrid(x, y) = kEmpty;
      // Gems and breakables end the bullet without StopBullet, so a ricochet beside it cannot save
      // it here.
      bullet.Dead = true;
      break;
    case kBreakable:
      tiles.ElementGrid(x, y) = kEmpty;
      PlaySFX(game, ']');
      bullet.Dead = true;
      break;
    case kRicochet:
      // Hit head-on, a ricochet only reverses the bullet, which stays alive and flies back from
      // its next turn.
      bullet.Walkdirection = static_cast<std::uint8_t>(OppositeDirection(bullet.Walkdirection));
      PlaySFX(game, 'Q');
      break;
    case kElement43:
      if (bullet.P1 == 0) PlaySFX(game, '^');
      StopBullet(game, board, slot, bullet);
      break;
    default:
      bullet.Dead = true;
      StopBullet(game, board, slot, bullet);
      break;
  }
  return kCancelled;
}

// The new direction points away from the ricochet: flying north at (10, 5) with one at (9, 5), the
// bullet turns east. With one on both sides, the west or north one decides; kIdle means there is
// none.
int SideRicochet(Game& game, int x, int y, int direction) {
  const Board& tiles = game.current();
  const auto isRicochet = [&](int rx, int ry) {
    return rx >= 0 && rx < kGridWidth && ry >= 0 && ry < kGridHeight &&
           tiles.ElementGrid(rx, ry) == kRicochet;
  };
  if (direction == kNorth || direction == kSouth) {
    if (isRicochet(x - 1, y)) return kEast;
    if (isRicochet(x + 1, y)) return kWest;
  } else if (direction == kEast || direction == kWest) {
    if (isRicochet(x, y - 1)) return kSouth;
    if (isRicochet(x, y + 1)) return kNorth;
  }
  return kIdle;
}

}  // namespace tessaly
