#include "info_command.h"

#include <algorithm>
#include <iostream>
#include <string>

#include "describe.h"
#include "format/catalogue.h"
#include "opened_world.h"

namespace tessaly {
namespace {

void PrintHeader(const Game& game, int boardsInFile) {
  const WorldHeader& h = game.header;
  std::cout << "World name: " << Quoted(h.WorldName.Meant()) << "\n";
  std::cout << "Start board: " << h.StartBoard + 1 << " (stored " << h.StartBoard << ")\n";
  std::cout << "Boards: " << boardsInFile;
  // The header's own count is one more than the boards in a world made as usual.
  if (h.BoardCount != std::min(boardsInFile + 1, kBoardCount))
    std::cout << " (the header's stored board count says " << h.BoardCount << ")";
  std::cout << "\n";
  std::cout << "Saved game: " << (h.SavedGameMark == 7 ? "yes" : "no") << " (mark "
            << int{h.SavedGameMark} << ")\n";
  std::cout << "Health " << h.health << ", ammo " << h.ammo << ", gems " << h.gems << ", torches "
            << h.torches << ", score " << h.score << ", energizer " << h.EnergizerTime << "\n";
  std::string keys;
  for (int k = 0; k < 7; ++k)
    if (h.keys[k] != 0) keys += (keys.empty() ? "" : " ") + std::string(ColorName(k + 1));
  std::cout << "Keys: " << (keys.empty() ? "none" : keys) << "\n";
  std::cout << "Flags:";
  bool any = false;
  for (const std::string& flag : game.state.WorldFlags) {
    if (flag.empty()) continue;
    std::cout << " " << Quoted(flag);
    any = true;
  }
  std::cout << (any ? "" : " none") << "\n";
}

void PrintBoardLine(const Game& game, int b) {
  const Board& board = game.boards[b - 1];
  std::cout << "  " << b << ": " << Quoted(board.BoardName) << ", exits " << ExitsText(board)
            << ", " << (board.Dark ? "dark" : "lit") << ", "
            << LiveCreatures(game.creatures[b - 1].data()) << " creatures\n";
}

}  // namespace

int InfoCommand(const std::string& path) {
  const auto world = OpenWorld(path);
  if (!world) return 1;
  const int boards = world->BoardsInFile();
  PrintHeader(*world->game, boards);
  std::cout << "The boards:\n";
  for (int b = 1; b <= boards; ++b)
    if (world->Decode(b)) PrintBoardLine(*world->game, b);
  return 0;
}

}  // namespace tessaly
