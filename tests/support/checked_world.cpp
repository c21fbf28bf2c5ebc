#include "support/checked_world.h"

#include <gtest/gtest.h>

#include "checker/check_world.h"
#include "format/catalogue.h"
#include "play/make_game.h"
#include "play/world_reader.h"
#include "support/program_text.h"
#include "support/test_paths.h"

namespace tessaly::testing {

FixtureWorld WorldWithPrograms(const std::vector<std::string>& programs) {
  FixtureWorld world;
  world.header.StartBoard = 1;
  world.AddBoard("Title");
  FixtureBoard& board = world.AddBoard("Hall");
  for (std::size_t i = 0; i < programs.size(); ++i)
    board.AddCreatureOn(
        kObject, 0x0F,
        FixtureCreature::At(10 + 2 * static_cast<int>(i), 5)
            .WithParameters(2)  // a face: an object that shows nothing is a finding of its own
            .WithCode(Program(programs[i])));
  return world;
}

CheckedWorld::CheckedWorld(const FixtureWorld& world) : game(MakeGame(platform.seams())) {
  const std::string path = (ScratchDir() / "checked.qor").string();
  world.WriteTo(path);
  EXPECT_TRUE(LoadWorld(*game, path));
  findings = CheckWorld(*game);
}

}  // namespace tessaly::testing
