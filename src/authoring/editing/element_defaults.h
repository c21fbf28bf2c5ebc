// What the editor knows of each element: whether it needs a creature, its default colour
// and creature, and where it sits in the palette.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "state/game.h"

namespace tessaly::editing {

bool NeedsCreature(std::uint8_t element);
// The colour an element is first drawn in; for the text elements a glyph ('A').
std::uint8_t DefaultColor(std::uint8_t element);
// The element's creature with its defaults, standing on (x, y).
Creature DefaultCreature(std::uint8_t element, int x, int y);

enum class ElementCategory { kItems, kCreatures, kTerrain, kOther };
// The palette's elements of one category, in the order shown.
std::vector<std::uint8_t> PaletteElements(ElementCategory category);
std::string CategoryName(ElementCategory category);
// The name shown for an element: "Solid wall", "Blue text"...
std::string ElementTitle(std::uint8_t element);

}  // namespace tessaly::editing
