// Seeded random fixture worlds for the property tests.
#pragma once

#include <cstdint>

#include "support/world_fixture.h"

namespace tessaly::testing {

// Tiles in runs, creatures on the board with programs and shared programs, flags. Bullets
// fly along one axis, so their stored step is the one their direction gives back.
FixtureWorld GeneratedWorld(std::uint32_t seed);

}  // namespace tessaly::testing
