#include "opened_world.h"

#include <filesystem>
#include <iostream>

#include "codec/board_decoder.h"
#include "command_line/command_line.h"
#include "play/make_game.h"
#include "play/world_reader.h"

namespace tessaly {

int OpenedWorld::BoardsInFile() const {
  return tessaly::BoardsInFile(*game);
}

bool OpenedWorld::Decode(int b) {
  if (!IsBoardNumber(b) || b > BoardsInFile()) return false;
  if (!game->board(b).Loaded) DecodeBoard(*game, b);
  return game->board(b).Loaded;
}

namespace {

// A game whose refusals reach standard error, with nothing loaded yet.
std::unique_ptr<OpenedWorld> NewOpenedWorld() {
  auto world = std::make_unique<OpenedWorld>();
  world->platform.echoMessageBoxes = true;
  world->game = MakeGame(world->platform.seams());
  return world;
}

}  // namespace

std::unique_ptr<OpenedWorld> OpenWorld(const std::string& path, bool sourceChecked) {
  if (!sourceChecked && tools::NamesWorldSource(path)) {
    std::cerr << "tessaly-world: " << path
              << " is a world source, not a world file: tessaly-world build " << path
              << " OUT.qor builds it\n";
    return nullptr;
  }
  auto world = NewOpenedWorld();
  if (path.empty() || !LoadWorld(*world->game, path)) return nullptr;
  return world;
}

std::unique_ptr<OpenedWorld> OpenWorldBytes(std::vector<std::uint8_t> bytes,
                                            const std::string& name) {
  auto world = NewOpenedWorld();
  if (!LoadWorld(*world->game, std::move(bytes), name)) return nullptr;
  return world;
}

}  // namespace tessaly
