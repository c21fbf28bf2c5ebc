// Direction expressions of scripts and behaviours.
#include "text/directions.h"

#include <cassert>
#include <cstdint>
#include <string>

#include "format/catalogue.h"
#include "state/game.h"
#include "text/text_reading.h"

namespace tessaly {

namespace {

// One two-way draw: 0 or 1 with equal chance.
int Coin(Game& game) {
  return game.random.Below(2);
}

std::string_view TrimBlanks(std::string_view text) {
  const auto first = text.find_first_not_of(' ');
  if (first == std::string_view::npos) return {};
  const auto last = text.find_last_not_of(' ');
  return text.substr(first, last - first + 1);
}

constexpr std::size_t kLongestWord = 5;  // "north", "south", "rndns" and the like

// What an expression has gathered so far; toggles and turns act on the final result only.
struct Expression {
  int result = kIdle;
  bool opposite = false;
  bool perpendicular = false;
  std::uint8_t clockwise = 0;
  std::uint8_t counterClockwise = 0;
};

int Seek(Game& game, const Creature& self, int result) {
  const Creature& player = game.player();
  const int r = Coin(game);  // drawn even when the column alone decides
  if (self.Xloc == player.Xloc || r == 0) {
    if (self.Yloc < player.Yloc) result = kSouth;
    if (self.Yloc > player.Yloc) result = kNorth;
  } else {
    result = self.Xloc < player.Xloc ? kEast : kWest;
  }
  // An energized player is fled from rather than sought.
  if (game.header.EnergizerTime > 0) result = OppositeDirection(result);
  return result;
}

void ApplyWord(Game& game, const Creature& self, std::string_view word, Expression& e) {
  if (word == "i" || word == "idle") {
    e.result = kIdle;
  } else if (word == "n" || word == "north") {
    e.result = kNorth;
  } else if (word == "s" || word == "south") {
    e.result = kSouth;
  } else if (word == "e" || word == "east") {
    e.result = kEast;
  } else if (word == "w" || word == "west") {
    e.result = kWest;
  } else if (word == "opp") {
    e.opposite = !e.opposite;
  } else if (word == "rndp") {
    e.perpendicular = !e.perpendicular;
  } else if (word == "rndne") {
    e.result = Coin(game) == 0 ? kNorth : kEast;
  } else if (word == "rndns") {
    e.result = Coin(game) == 0 ? kNorth : kSouth;
  } else if (word == "rndew") {
    e.result = Coin(game) == 0 ? kEast : kWest;
  } else if (word == "flow") {
    e.result = self.Walkdirection;
  } else if (word == "seek") {
    e.result = Seek(game, self, e.result);
  } else if (word == "cw") {
    ++e.clockwise;
  } else if (word == "ccw") {
    ++e.counterClockwise;
  }
}

int Finish(Game& game, const Expression& e) {
  int result = e.result;
  if (e.opposite) result = OppositeDirection(result);
  if (e.perpendicular) result = RandomPerpendicular(game, result);
  for (int i = 0; i < e.clockwise; ++i) result = ClockwiseDirection(result);
  for (int i = 0; i < e.counterClockwise; ++i) result = CounterClockwiseDirection(result);
  return result;
}

}  // namespace

bool IsDirectionName(std::string_view word) {
  // The words ApplyWord acts on.
  static constexpr std::string_view kNames[] = {
      "i",   "idle", "n",     "north", "s",     "south", "e",    "east", "w",  "west",
      "opp", "rndp", "rndne", "rndns", "rndew", "flow",  "seek", "cw",   "ccw"};
  const std::string lower = LowerAscii(word);
  for (std::string_view name : kNames)
    if (lower == name) return true;
  return false;
}

int ParseDirection(Game& game, int slot, std::string_view text) {
  assert(IsSlotNumber(slot));
  const Creature& self = game.creature(game.state.CurrentBoard, slot);
  // Every lion and tiger asks for "seek" on each move: it is answered without reading words.
  if (text == "seek") return Seek(game, self, kIdle);
  text = TrimBlanks(text);
  // The expression may run straight into the next movement token or command.
  text = text.substr(0, text.find_first_of("$?/#"));
  // Words are read as if a blank followed the text, without copying it.
  Expression e;
  std::size_t at = 0;
  while (text.size() + 1 - at >= 2) {
    auto blank = text.find(' ', at);
    if (blank == std::string_view::npos) blank = text.size();
    const std::string_view written = text.substr(at, blank - at);
    at = blank + 1;
    // No direction word is longer than five letters; a longer word changes nothing.
    char lower[kLongestWord];
    if (written.size() > sizeof lower) continue;
    for (std::size_t i = 0; i < written.size(); ++i) lower[i] = LowerAscii(written[i]);
    ApplyWord(game, self, std::string_view(lower, written.size()), e);
  }
  return Finish(game, e);
}

int OppositeDirection(int code) {
  switch (code) {
    case kNorth:
      return kSouth;
    case kSouth:
      return kNorth;
    case kEast:
      return kWest;
    case kWest:
      return kEast;
    default:
      return kIdle;
  }
}

int ClockwiseDirection(int code) {
  switch (code) {
    case kNorth:
      return kEast;
    case kEast:
      return kSouth;
    case kSouth:
      return kWest;
    case kWest:
      return kNorth;
    default:
      return kIdle;
  }
}

int CounterClockwiseDirection(int code) {
  switch (code) {
    case kNorth:
      return kWest;
    case kWest:
      return kSouth;
    case kSouth:
      return kEast;
    case kEast:
      return kNorth;
    default:
      return kIdle;
  }
}

int RandomPerpendicular(Game& game, int code) {
  // The draw is made before the code is looked at, so idle codes use it up too.
  const int r = Coin(game);
  if (code == kNorth || code == kSouth) return r == 0 ? kEast : kWest;
  if (code == kEast || code == kWest) return r == 0 ? kNorth : kSouth;
  return kIdle;
}

int StepDirection(int dx, int dy) {
  return DirectionOfStep(dx, dy);
}

}  // namespace tessaly
