// An object with a walking direction steps on each turn and reports a blocked way to its
// own program through ":thud".
#include <string>
#include <string_view>

#include "format/catalogue.h"
#include "rules/behavior_parts.h"
#include "rules/passability.h"
#include "state/game.h"

namespace tessaly {

namespace {

bool IsThudAt(const std::string& code, std::size_t at) {
  static constexpr std::string_view kThud = ":thud";
  if (code.size() - at < kThud.size()) return false;
  for (std::size_t i = 0; i < kThud.size(); ++i) {
    const char ch = code[at + i];
    const char lower = ch >= 'A' && ch <= 'Z' ? static_cast<char>(ch - 'A' + 'a') : ch;
    if (lower != kThud[i]) return false;
  }
  return true;
}

// The next ":thud" in any letter case at or after `from`; the program is not copied, as
// this runs on every blocked step.
std::size_t FindThud(const std::string& code, std::size_t from) {
  for (std::size_t at = code.find(':', from); at != std::string::npos; at = code.find(':', at + 1))
    if (IsThudAt(code, at)) return at;
  return std::string::npos;
}

// The object's way is blocked: when a line of its program starts with ":thud", it goes on
// at the first ":thud" of the program.
void Thud(Creature& object) {
  const std::string& code = object.Code;
  const std::size_t first = FindThud(code, 0);
  std::size_t label = first;
  while (label != std::string::npos && label != 0 && code[label - 1] != '\r')
    label = FindThud(code, label + 1);
  if (label == std::string::npos) return;
  object.Pointer = static_cast<std::int32_t>(first);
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

void WalkObject(Game& game, Creature& object) {
  if (object.Walkdirection == kIdle) return;
  if (MayStep(object, object.Walkdirection)) StepToward(object, object.Walkdirection);
  if (CanMoveTo(game, object.NewXloc, object.NewYloc, object.ID, game.state.CurrentBoard, 0) != 0) {
    Thud(object);
    object.NewXloc = object.Xloc;
    object.NewYloc = object.Yloc;
  }
}

}  // namespace tessaly
