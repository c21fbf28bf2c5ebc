#include "opened_world.h"

#include "codec/board_decoder.h"
#include "play/make_game.h"
#include "play/world_reader.h"

namespace tessaly {

int OpenedWorld::BoardsInFile() const {
  int boards = 0;
  for (int b = 1; b <= game->header.BoardCount && b <= kBoardCount; ++b) {
    const std::int32_t offset = game->BoardOffsets[b];
    if (offset > 0 && static_cast<std::size_t>(offset) < game->worldFile.size()) boards = b;
  }
  return boards;
}

bool OpenedWorld::Decode(int b) {
  if (!IsBoardNumber(b) || b > BoardsInFile()) return false;
  if (!game->board(b).Loaded) DecodeBoard(*game, b);
  return game->board(b).Loaded;
}

std::unique_ptr<OpenedWorld> OpenWorld(const std::string& path) {
  auto world = std::make_unique<OpenedWorld>();
  world->platform.echoMessageBoxes = true;
  world->game = MakeGame(world->platform.seams());
  if (path.empty() || !LoadWorld(*world->game, path)) return nullptr;
  return world;
}

}  // namespace tessaly
