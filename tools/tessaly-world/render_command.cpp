// `tessaly-world render WORLD BOARD OUT`: draws a board as the title screen shows it and
// writes the picture, a PNG or the game's BMP screenshot as OUT's extension says.
#include "render_command.h"

#include <charconv>
#include <iostream>
#include <optional>
#include <string>

#include "headless/headless.h"
#include "png/picture_file.h"
#include "world/board_view.h"
#include "world/game.h"
#include "world/world_reader.h"

namespace tessaly {

namespace {

constexpr const char* kUsage =
    "usage: tessaly-world render WORLD BOARD OUT.bmp|OUT.png\n"
    "  BOARD is 1..100; board 1 is the title board\n";

std::optional<int> ParseBoardNumber(std::string_view text) {
  int value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  if (!IsBoardNumber(value)) return std::nullopt;
  return value;
}

void ReportMessageBoxes(const HeadlessPlatform& platform) {
  for (const RecordedMessageBox& box : platform.messageBoxes)
    std::cerr << "tessaly-world: " << box.title << ": " << box.text << "\n";
}

}  // namespace

int RenderCommand(int argc, char** argv) {
  if (argc != 3) {
    std::cerr << kUsage;
    return 2;
  }
  const std::string world = argv[0], out = argv[2];
  const std::optional<int> board = ParseBoardNumber(argv[1]);
  if (!board) {
    std::cerr << "tessaly-world: not a board number (1..100): " << argv[1] << "\n" << kUsage;
    return 2;
  }
  const std::optional<PictureFormat> format = PictureFormatOf(out);
  if (!format) {
    std::cerr << "tessaly-world: not a .bmp or .png file name: " << out << "\n" << kUsage;
    return 2;
  }
  HeadlessPlatform platform;
  auto game = MakeGame(platform.seams());
  game->loop.Speed = 5;  // what Load World sets before it opens the world
  if (!LoadWorld(*game, world)) {
    ReportMessageBoxes(platform);
    std::cerr << "tessaly-world: cannot load " << world << "\n";
    return 1;
  }
  if (game->BoardOffsets[*board] == 0) {
    std::cerr << "tessaly-world: " << world << " has no board " << *board << "\n";
    return 1;
  }
  RedrawBoard(*game, *board);
  if (!WritePicture(game->screen, out, *format)) {
    std::cerr << "tessaly-world: cannot write " << out << "\n";
    return 1;
  }
  return 0;
}

}  // namespace tessaly
