// make-demo-world OUT.qor: writes the small demo world through the game's own encoder.
#include <fstream>
#include <iostream>
#include <vector>

#include "demo_boards.h"
#include "headless/headless.h"
#include "world/board_encoder.h"
#include "world/world_header_io.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: make-demo-world OUT.qor\n";
    return 2;
  }
  tessaly::HeadlessPlatform platform;
  auto game = tessaly::MakeGame(platform.seams());
  tessaly::BuildDemoWorld(*game);

  std::vector<std::uint8_t> bytes;
  tessaly::ByteWriter out(bytes);
  tessaly::WriteWorldHeader(out, game->header);
  for (int b = 1; b <= tessaly::kDemoBoards; ++b) {
    if (!tessaly::AppendBoardRecord(out, *game, b)) {
      std::cerr << "make-demo-world: board " << b << " is too large\n";
      return 1;
    }
  }
  std::ofstream file(argv[1], std::ios::binary | std::ios::trunc);
  file.write(reinterpret_cast<const char*>(bytes.data()),
             static_cast<std::streamsize>(bytes.size()));
  file.close();
  if (!file) {
    std::cerr << "make-demo-world: cannot write " << argv[1] << "\n";
    return 1;
  }
  return 0;
}
