// Playing a fixture world from its file, as a player does: Load World, then P on the title.
#pragma once

#include <string>

#include "support/board_setup.h"
#include "support/world_fixture.h"

namespace tessaly::testing {

// A title board and a start board (board 2) whose player stands at (x, y), with its east
// exit to board 3; the caller adds board 3, or leaves it out.
FixtureWorld WorldWithAnEastExit(int x, int y);

// Writes the world into a fresh scratch folder and loads it into the game through the Load
// World command; returns the file's path, or an empty text when the load was refused.
std::string LoadFixtureWorld(TestGame& t, const FixtureWorld& world);
// Loads the world and starts a game on it with one tick holding P; false when refused.
bool PlayFixtureWorld(TestGame& t, const FixtureWorld& world);

}  // namespace tessaly::testing
