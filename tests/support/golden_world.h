// A small world whose title board uses most of what the board drawing knows: joined
// lines, walls, water and forest, items, creatures with their own glyphs, text tiles and
// a blinking tile.
#pragma once

#include "support/world_fixture.h"

namespace tessaly::testing {

FixtureWorld GoldenWorld();

}  // namespace tessaly::testing
