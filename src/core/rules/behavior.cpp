// What each kind of creature does when its turn comes. A behaviour only chooses: it asks
// for a step in NewXloc/NewYloc, and the tick carries the step out.
#include "rules/behavior.h"

#include "display/board_view.h"
#include "format/catalogue.h"
#include "rules/behavior_parts.h"
#include "rules/weapons.h"
#include "sound/sound_effects.h"
#include "state/game.h"
#include "text/directions.h"

namespace tessaly {

namespace {

constexpr std::uint8_t kSoundDuplicator = 96;
constexpr int kDuplicatorPhases = 6;
constexpr int kTransporterFrames = 4;

// The foreground runs 9, 10, ..., 15, 9, ... on black.
void CycleColour(Game& game, const Creature& c) {
  std::uint8_t& colour = game.current().ColorGrid(c.Xloc, c.Yloc);
  const int next = static_cast<std::uint8_t>(colour + 1);
  colour = static_cast<std::uint8_t>(next < 9 || next >= 16 ? 9 : next);
  MarkTile(game, game.state.CurrentBoard, c.Xloc, c.Yloc);
}

void AnimateDuplicator(Game& game, Creature& c) {
  if (++c.P1 >= kDuplicatorPhases) {
    c.P1 = 0;
    PlaySFX(game, kSoundDuplicator);
  }
  MarkTile(game, game.state.CurrentBoard, c.Xloc, c.Yloc);
}

void AnimateTransporter(Game& game, Creature& c) {
  if (++c.Pointer >= kTransporterFrames) c.Pointer = 0;
  MarkTile(game, game.state.CurrentBoard, c.Xloc, c.Yloc);
}

void FlyStar(Game& game, Creature& c) {
  CycleColour(game, c);
  // A star looks for the player, using up a draw, but flies straight on.
  ParseDirection(game, c.Number, "seek");
  StepToward(c, c.Walkdirection);
}

void SpinGun(Game& game, const Creature& c) {
  const int direction = game.random.Below(4) + 1;
  Shoot(game, c.Xloc, c.Yloc, direction, 1);
}

}  // namespace

void StepToward(Creature& c, int code) {
  const Step step = StepOfDirection(code);
  c.NewXloc = static_cast<std::uint8_t>(c.NewXloc + step.dx);
  c.NewYloc = static_cast<std::uint8_t>(c.NewYloc + step.dy);
}

void ElementBehavior(Game& game, int id, Creature& record) {
  if (game.state.ScrollOpen) return;
  switch (id) {
    case kPlayer:
      return SteerPlayer(game, record);
    case kScroll:
      return CycleColour(game, record);
    case kDuplicator:
      return AnimateDuplicator(game, record);
    case kStar:
      return FlyStar(game, record);
    case kBullet:
      return StepToward(record, record.Walkdirection);
    case kTransporter:
      return AnimateTransporter(game, record);
    case kRuffian:
    case kShark:
    case kLion:
      return SeekOrWander(game, record.P1, record);
    case kObject:
      return WalkObject(game, record);
    case kSpinningGun:
      return SpinGun(game, record);
    case kTiger:
      return ActTiger(game, record);
    default:
      return;
  }
}

}  // namespace tessaly
