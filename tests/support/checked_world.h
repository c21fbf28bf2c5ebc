// Fixture worlds for the checker's tests, checked as the tool checks a file.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "checker/finding.h"
#include "headless/headless.h"
#include "state/game.h"
#include "support/world_fixture.h"

namespace tessaly::testing {

// A title board and the start board, board 2, holding an object for each program (written
// with "\n"), in slots 2, 3 and so on.
FixtureWorld WorldWithPrograms(const std::vector<std::string>& programs);

// The world written to a file, loaded and checked.
struct CheckedWorld {
  explicit CheckedWorld(const FixtureWorld& world);
  HeadlessPlatform platform;
  std::unique_ptr<Game> game;
  std::vector<Finding> findings;
};

}  // namespace tessaly::testing
