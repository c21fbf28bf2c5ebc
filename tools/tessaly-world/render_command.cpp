// `tessaly-world render WORLD BOARD OUT`: draws a board as the title screen shows it and
// writes the picture, a PNG or the game's BMP screenshot as OUT's extension says.
#include "render_command.h"

#include <iostream>
#include <string>

#include "display/board_view.h"
#include "headless/headless.h"
#include "play/make_game.h"
#include "play/world_reader.h"
#include "png/picture_file.h"
#include "state/game.h"

namespace tessaly {

namespace {

void ReportMessageBoxes(const HeadlessPlatform& platform) {
  for (const RecordedMessageBox& box : platform.messageBoxes)
    std::cerr << "tessaly-world: " << box.title << ": " << box.text << "\n";
}

}  // namespace

int RenderCommand(const std::string& world, int board, const std::string& out,
                  PictureFormat format) {
  HeadlessPlatform platform;
  auto game = MakeGame(platform.seams());
  game->loop.Speed = 5;  // what Load World sets before it opens the world
  if (!LoadWorld(*game, world)) {
    ReportMessageBoxes(platform);
    std::cerr << "tessaly-world: cannot load " << world << "\n";
    return 1;
  }
  if (game->BoardOffsets[board] == 0) {
    std::cerr << "tessaly-world: " << world << " has no board " << board << "\n";
    return 1;
  }
  RedrawBoard(*game, board);
  if (!WritePicture(game->screen, out, format)) {
    std::cerr << "tessaly-world: cannot write " << out << "\n";
    return 1;
  }
  return 0;
}

}  // namespace tessaly
