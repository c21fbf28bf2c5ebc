// `tessaly-world render WORLD BOARD OUT`: draws a board as the title screen shows it and
// writes the picture, a PNG when OUT ends in ".png", else the game's BMP screenshot.
#include "render_command.h"

#include <algorithm>
#include <cctype>
#include <iostream>
#include <string>

#include "display/screen.h"
#include "headless/headless.h"
#include "png/png_writer.h"
#include "world/board_view.h"
#include "world/game.h"
#include "world/world_reader.h"

namespace tessaly {

namespace {

bool EndsWithPng(std::string path) {
  std::transform(path.begin(), path.end(), path.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return path.size() >= 4 && path.compare(path.size() - 4, 4, ".png") == 0;
}

void ReportMessageBoxes(const HeadlessPlatform& platform) {
  for (const RecordedMessageBox& box : platform.messageBoxes)
    std::cerr << "tessaly-world: " << box.title << ": " << box.text << "\n";
}

bool WritePicture(const Screen& screen, const std::string& path) {
  if (EndsWithPng(path))
    return WritePng(path, kScreenWidth, kScreenHeight, TopDownPixels(screen), screen.palette);
  return SaveScreenshot(screen, path);
}

}  // namespace

int RenderCommand(const std::string& world, int board, const std::string& out) {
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
  if (!WritePicture(game->screen, out)) {
    std::cerr << "tessaly-world: cannot write " << out << "\n";
    return 1;
  }
  return 0;
}

}  // namespace tessaly
