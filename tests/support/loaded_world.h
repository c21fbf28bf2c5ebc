// A headless game that loads fixture worlds from a scratch folder.
#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "format/result.h"
#include "headless/headless.h"
#include "state/game.h"
#include "support/world_fixture.h"

namespace tessaly::testing {

struct LoadedWorld {
  LoadedWorld();  // in a fresh scratch folder
  explicit LoadedWorld(std::filesystem::path inFolder);
  // Writes the bytes to a file in the scratch folder and loads it, as LoadWorld does.
  Status Load(const std::vector<std::uint8_t>& bytes, const std::string& name = "world.qor");
  Status Load(const FixtureWorld& world, const std::string& name = "world.qor") {
    return Load(world.Bytes(), name);
  }

  Board& board(int b) { return game->board(b); }
  Creature& creature(int b, int s) { return game->creature(b, s); }

  std::filesystem::path folder;
  HeadlessPlatform platform;
  std::unique_ptr<Game> game;
};

// A world with a title board and a start board holding a few tiles and creatures.
FixtureWorld SmallWorld();

}  // namespace tessaly::testing
