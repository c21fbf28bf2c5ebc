#include "source/loaded_world.h"

#include "codec/board_decoder.h"
#include "format/byte_reader.h"
#include "format/world_header_io.h"
#include "play/make_game.h"
#include "play/world_reader.h"

namespace tessaly::authoring {
namespace {

// Reads the loaded world's boards and stored header; nothing when it was not loaded.
std::unique_ptr<LoadedWorld> Finish(std::unique_ptr<LoadedWorld> world, const Status& loaded,
                                    std::string& error) {
  if (!loaded) {
    error = loaded.reason();
    return nullptr;
  }
  Game& game = *world->game;
  world->boards = BoardsInFile(game);
  for (int b = 1; b <= world->boards; ++b)
    if (!game.board(b).Loaded) DecodeBoard(game, b);
  ByteReader in(std::span<const std::uint8_t>(game.worldFile));
  world->stored = ReadWorldHeader(in);
  return world;
}

std::unique_ptr<LoadedWorld> NewLoadedWorld() {
  auto world = std::make_unique<LoadedWorld>();
  Seams seams;
  seams.dialogs = world->dialogs.get();
  world->game = MakeGame(seams);
  return world;
}

}  // namespace

std::unique_ptr<LoadedWorld> LoadWorldFile(const std::string& path, std::string& error) {
  auto world = NewLoadedWorld();
  const Status loaded = LoadWorld(*world->game, path);
  return Finish(std::move(world), loaded, error);
}

std::unique_ptr<LoadedWorld> LoadWorldBytes(std::vector<std::uint8_t> bytes,
                                            const std::string& name, std::string& error) {
  auto world = NewLoadedWorld();
  const Status loaded = LoadWorld(*world->game, std::move(bytes), name);
  return Finish(std::move(world), loaded, error);
}

}  // namespace tessaly::authoring
