/*
 * Maps each element to the list of fields an author can edit, each with a range and a pair of
 * functions that read and write the creature's record. Small builders tie a field to its place in
 * the record; FieldsOf picks and names those an element uses. P1 and P2 mean different things from
 * element to element, so use a field only on a creature of the element it was listed for.
 */
#include "editing/creature_fields.h"

#include <algorithm>

#include "format/catalogue.h"

namespace tessaly::editing {
namespace {

using Get = std::function<int(const Creature&)>;
using Set = std::function<void(Creature&, int)>;

// Wraps the setter so that each value is clamped before it is stored: 12 in a range of 0..8 stores
// 8. The getter is not wrapped, so a record's value outside the range is returned as it is.
CreatureField Field(std::string name, FieldKind kind, int low, int high, Get get, Set set) {
  return CreatureField{std::move(name),
                       kind,
                       low,
                       high,
                       std::move(get),
                       [low, high, set = std::move(set)](Creature& c, int value) {
                         set(c, std::clamp(value, low, high));
                       }};
}

CreatureField Cycle() {
  return Field(
      "Cycle", FieldKind::kCycle, 0, 255, [](const Creature& c) { return int{c.Cycle}; },
      [](Creature& c, int v) { c.Cycle = c.Cyclesleft = static_cast<std::int16_t>(v); });
}

// The range is 0..8 unless the caller gives another. Field clamps the value before the cast to a
// byte, so the cast loses nothing as long as the range stays within 0..255.
CreatureField P1(std::string name, FieldKind kind = FieldKind::kNumber, int low = 0, int high = 8) {
  return Field(
      std::move(name), kind, low, high, [](const Creature& c) { return int{c.P1}; },
      [](Creature& c, int v) { c.P1 = static_cast<std::uint8_t>(v); });
}

CreatureField P2(std::string name, FieldKind kind = FieldKind::kNumber, int low = 0, int high = 8) {
  return Field(
      std::move(name), kind, low, high, [](const Creature& c) { return int{c.P2}; },
      [](Creature& c, int v) { c.P2 = static_cast<std::uint8_t>(v); });
}

// Which way it faces or flies, kept as its step.
CreatureField Facing(std::string name) {
  return Field(
      std::move(name), FieldKind::kDirection, 0, 4,
      [](const Creature& c) { return int{DirectionOfStep(c.Xstep, c.Ystep)}; },
      [](Creature& c, int v) {
        // No direction is a zero step, made here without asking StepOfDirection.
        const Step step = v == kIdle ? Step{} : StepOfDirection(v);
        c.Xstep = static_cast<std::int16_t>(step.dx);
        c.Ystep = static_cast<std::int16_t>(step.dy);
        // A bullet also holds its direction in Walkdirection, which has to agree with the step.
        if (c.ID == kBullet) c.Walkdirection = static_cast<std::uint8_t>(v);
      });
}

// The board a passage leads to, by its number in the world (the file keeps it from 0).
CreatureField Destination() {
  // Boards count from 1 and P3 from 0, so choosing board 5 stores 4.
  return Field(
      "Destination", FieldKind::kBoard, 1, kBoardCount, [](const Creature& c) { return c.P3 + 1; },
      [](Creature& c, int v) { c.P3 = static_cast<std::uint8_t>(v - 1); });
}

// 128 and above never fires; 0..8 fire more often the higher they are.
CreatureField FiringRate() {
  return P2("Firing rate", FieldKind::kNumber, 0, 8);
}

}  // namespace

bool HasProgram(std::uint8_t element) {
  return element == kObject || element == kScroll;
}

// The functions in the list take the creature as an argument and hold none themselves, so one list
// serves any creature of the element.
std::vector<CreatureField> FieldsOf(std::uint8_t element) {
  switch (element) {
    case kPlayer:
    case kScroll:
    case kClockwise:
    case kCounter:
    case kSegment:
      return {Cycle()};
    case kPassage:
      return {Cycle(), Destination()};
    case kDuplicator:
      return {Cycle(), Facing("Source direction"), P2("Duplication rate")};
    case kBomb:
      return {Cycle(), P1("Fuse", FieldKind::kNumber, 0, 9)};
    case kStar:
      return {Cycle(), P1("Owner", FieldKind::kOwner, 0, 1)};
    case kBullet:
      return {Cycle(), Facing("Direction"), P1("Owner", FieldKind::kOwner, 0, 1)};
    case kBlinkWall:
      return {Cycle(), Facing("Direction"), P1("Starting time"), P2("Period")};
    case kTransporter:
    case kPusher:
      return {Cycle(), Facing("Direction")};
    case kBear:
      return {Cycle(), P1("Sensitivity")};
    case kRuffian:
      return {Cycle(), P1("Intelligence"), P2("Resting time")};
    case kObject:
      return {Cycle(), P1("Character", FieldKind::kCharacter, 0, 255),
              P2("Locked", FieldKind::kToggle, 0, 1)};
    case kSlime:
      return {Cycle(), P2("Spreading speed")};
    case kShark:
    case kLion:
      return {Cycle(), P1("Intelligence")};
    case kSpinningGun:
    case kTiger:
      return {Cycle(), P1("Intelligence"), FiringRate()};
    case kHead:
      return {Cycle(), P1("Intelligence"), P2("Deviance")};
    default:
      return {};
  }
}

}  // namespace tessaly::editing
