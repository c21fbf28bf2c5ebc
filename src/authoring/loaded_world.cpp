#include "authoring/loaded_world.h"

#include "codec/board_decoder.h"
#include "format/byte_reader.h"
#include "format/world_header_io.h"
#include "headless/headless.h"
#include "play/make_game.h"
#include "play/world_reader.h"

namespace tessaly::authoring {
namespace {

// A board number past the last record has no bytes in the file (the reader counts one
// more when the file ends right after its last board).
int BoardsInFile(const Game& game) {
  int boards = 0;
  for (int b = 1; b <= game.header.BoardCount && b <= kBoardCount; ++b) {
    const std::int32_t offset = game.BoardOffsets[b];
    if (offset > 0 && static_cast<std::size_t>(offset) < game.worldFile.size()) boards = b;
  }
  return boards;
}

}  // namespace

std::unique_ptr<LoadedWorld> LoadWorldFile(const std::string& path, std::string& error) {
  auto world = std::make_unique<LoadedWorld>();
  HeadlessPlatform& platform = *world->platform;
  world->game = MakeGame(platform.seams());
  if (!LoadWorld(*world->game, path)) {
    error = platform.messageBoxes.empty() ? "cannot be loaded" : platform.messageBoxes.back().text;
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

}  // namespace tessaly::authoring
