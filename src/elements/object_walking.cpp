// An object with a walking direction steps on each turn and reports a blocked way to its
// own program through ":thud".
#include <string>

#include "elements/behavior_parts.h"
#include "elements/passability.h"
#include "world/catalogue.h"
#include "world/game.h"

namespace tessaly {

namespace {

std::string Lowered(const std::string& text) {
  std::string out = text;
  for (char& ch : out) {
    if (ch >= 'A' && ch <= 'Z') ch = static_cast<char>(ch - 'A' + 'a');
  }
  return out;
}

// The object's way is blocked: its program goes on at ":thud", when it has that label.
void Thud(Creature& object) {
  const std::string code = Lowered(object.Code);
  if (("\r" + code).find("\r:thud") == std::string::npos) return;
  object.Pointer = static_cast<std::int32_t>(code.find(":thud"));
}

bool MayStep(const Creature& c, int direction) {
  switch (direction) {
    case kNorth:
      return c.NewYloc > 1;
    case kSouth:
      return c.NewYloc < kPlayHeight;
    case kEast:
      return c.NewXloc < kPlayWidth;
    case kWest:
      return c.NewXloc > 1;
    default:
      return false;
  }
}

}  // namespace

Creature WalkObject(Game& game, Creature object) {
  if (object.Walkdirection == kIdle) return object;
  if (MayStep(object, object.Walkdirection)) StepToward(object, object.Walkdirection);
  if (CanMoveTo(game, object.NewXloc, object.NewYloc, object.ID, game.state.CurrentBoard, 0) != 0) {
    Thud(object);
    object.NewXloc = object.Xloc;
    object.NewYloc = object.Yloc;
  }
  return object;
}

}  // namespace tessaly
