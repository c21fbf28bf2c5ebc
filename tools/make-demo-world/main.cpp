// make-demo-world [--stress] OUT.qor: writes the small demo world (or the crowded stress
// world) through the game's own encoder.
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

#include "demo_world/demo_boards.h"
#include "headless/headless.h"
#include "world/board_encoder.h"
#include "world/world_header_io.h"

int main(int argc, char** argv) {
  const bool stress = argc == 3 && std::string(argv[1]) == "--stress";
  if (argc != 2 && !stress) {
    std::cerr << "usage: make-demo-world [--stress] OUT.qor\n";
    return 2;
  }
  const char* outPath = argv[argc - 1];
  tessaly::HeadlessPlatform platform;
  auto game = tessaly::MakeGame(platform.seams());
  if (stress) {
    tessaly::BuildStressWorld(*game);
  } else {
    tessaly::BuildDemoWorld(*game);
  }
  const int boards = stress ? tessaly::kStressBoards : tessaly::kDemoBoards;

  std::vector<std::uint8_t> bytes;
  tessaly::ByteWriter out(bytes);
  tessaly::WriteWorldHeader(out, game->header);
  for (int b = 1; b <= boards; ++b) {
    if (!tessaly::AppendBoardRecord(out, *game, b)) {
      std::cerr << "make-demo-world: board " << b << " is too large\n";
      return 1;
    }
  }
  std::ofstream file(outPath, std::ios::binary | std::ios::trunc);
  file.write(reinterpret_cast<const char*>(bytes.data()),
             static_cast<std::streamsize>(bytes.size()));
  file.close();
  if (!file) {
    std::cerr << "make-demo-world: cannot write " << outPath << "\n";
    return 1;
  }
  return 0;
}
