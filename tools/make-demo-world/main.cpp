// make-demo-world [--stress] OUT.qor: writes the small demo world (or the crowded stress
// world) through the game's own encoder.
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

#include "codec/board_encoder.h"
#include "command_line/command_line.h"
#include "demo_world/demo_boards.h"
#include "format/world_header_io.h"
#include "headless/headless.h"
#include "play/make_game.h"

int main(int argc, char** argv) {
  tessaly::tools::CommandLine line("make-demo-world", "Writes the demo world.",
                                   "usage: make-demo-world [--stress] OUT.qor\n");
  bool stress = false;
  std::string outPath;
  line.app().add_flag("--stress", stress,
                      "a crowded world instead: all 255 slots in use, creatures firing every turn");
  tessaly::tools::AddFile(line.app(), "OUT", outPath, "the world file to write")->required();
  if (const auto status = line.Parse(argc, argv)) return *status;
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
