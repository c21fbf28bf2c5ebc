/*
 * Loads a world from a path or from bytes into a new game, then completes it in Finish, which both
 * entry points share. Finish may run only after a successful load, as it relies on the game's
 * boards and its `worldFile` bytes.
 */
#include "source/loaded_world.h"

#include "codec/board_decoder.h"
#include "format/byte_reader.h"
#include "format/world_header_io.h"
#include "play/make_game.h"
#include "play/world_reader.h"

namespace tessaly::authoring {
namespace {

// Reads the loaded world's boards and stored header.
std::unique_ptr<LoadedWorld> Finish(std::unique_ptr<LoadedWorld> world) {
  Game& game = *world->game;
  world->boards = BoardsInFile(game);
  // Boards the load has already decoded are left as they are.
  for (int b = 1; b <= world->boards; ++b)
    if (!game.board(b).Loaded) DecodeBoard(game, b);
  // Parsed again from the file's own bytes, because the game's header need not match them after
  // loading.
  ByteReader in(std::span<const std::uint8_t>(game.worldFile));
  world->stored = ReadWorldHeader(in);
  return world;
}

std::unique_ptr<LoadedWorld> NewLoadedWorld() {
  auto world = std::make_unique<LoadedWorld>();
  world->game = MakeGame();
  return world;
}

}  // namespace

Result<std::unique_ptr<LoadedWorld>> LoadWorldFile(const std::string& path) {
  auto world = NewLoadedWorld();
  // On refusal the partly filled game is destroyed with `world`, and only the reason goes back.
  if (const Status loaded = LoadWorld(*world->game, path); !loaded) return loaded.failure();
  return Finish(std::move(world));
}

Result<std::unique_ptr<LoadedWorld>> LoadWorldBytes(std::vector<std::uint8_t> bytes,
                                                    const std::string& name) {
  auto world = NewLoadedWorld();
  if (const Status loaded = LoadWorld(*world->game, std::move(bytes), name); !loaded)
    return loaded.failure();
  return Finish(std::move(world));
}

}  // namespace tessaly::authoring
