// A creature's fields by their meaning, as an author edits them: name, kind of value,
// range, and how each reads and writes the creature's record.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "state/game.h"

namespace tessaly::editing {

enum class FieldKind {
  kNumber,     // a number in low..high
  kCycle,      // how many ticks between the creature's turns, low..high
  kDirection,  // a direction code: 0 none, 1 north, 2 south, 3 east, 4 west
  kBoard,      // a board number 1..BoardCount (the title board is 1)
  kCharacter,  // a glyph 0..255
  kOwner,      // who fired it: 0 the player, 1 a creature
  kToggle,     // 0 or 1
};

struct CreatureField {
  std::string name;  // "Intelligence", "Destination"...
  FieldKind kind = FieldKind::kNumber;
  int low = 0;
  int high = 255;
  std::function<int(const Creature&)> get;
  // Stores a value within low..high.
  std::function<void(Creature&, int)> set;
};

// The fields of an element's creature, the cycle first; none for an element without one.
// An object's and a scroll's program is edited apart (SetProgram).
std::vector<CreatureField> FieldsOf(std::uint8_t element);
// Whether the element's creature carries a program.
bool HasProgram(std::uint8_t element);

}  // namespace tessaly::editing
