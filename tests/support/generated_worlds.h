// Seeded random fixture worlds for the property tests.
#pragma once

#include <cstdint>
#include <string>

#include "support/world_fixture.h"

namespace tessaly::testing {

// Tiles in runs, creatures on the board with programs and shared programs, flags. Bullets
// fly along one axis, so their stored step is the one their direction gives back.
FixtureWorld GeneratedWorld(std::uint32_t seed);

// A title board and a full board whose 254 objects run one program of 200 bytes stored
// once: slot 2 holds it, and the others share it through negative code lengths, most
// naming slot 2 and some the record just before them. Copies of it would not fit a
// board's record. The last object keeps a step and the board a re-entry tile of its own.
FixtureWorld SharedProgramWorld();
// The program those objects share.
std::string SharedProgram();

}  // namespace tessaly::testing
