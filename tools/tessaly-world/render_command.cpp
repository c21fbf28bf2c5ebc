// `tessaly-world render WORLD BOARD OUT`: draws a board as the title screen shows it and
// writes the picture, a PNG or the game's BMP screenshot as OUT's extension says.
#include "render_command.h"

#include <iostream>
#include <string>
#include <vector>

#include "display/board_view.h"
#include "headless/headless.h"
#include "output_files.h"
#include "play/make_game.h"
#include "play/same_file.h"
#include "play/world_reader.h"
#include "png/picture_file.h"
#include "state/game.h"

namespace tessaly {

namespace {

void ReportMessageBoxes(const HeadlessPlatform& platform) {
  for (const RecordedMessageBox& box : platform.messageBoxes)
    std::cerr << "tessaly-world: " << box.title << ": " << box.text << "\n";
}

// Whether the picture may go to `out`; refused where it would replace the world, or a file
// that is not a picture.
Status MayWritePicture(const std::string& world, const std::string& out) {
  if (IsSameFile(world, out)) return Failure{"it is the world being read"};
  const auto existing = StartOfExisting(out, "picture", 4);
  if (existing && !*existing) return existing->failure();
  if (existing && !IsPictureFile(**existing)) return Failure{"it is not a picture"};
  return {};
}

}  // namespace

int RenderCommand(const std::string& world, int board, const std::string& out,
                  PictureFormat format) {
  if (const Status may = MayWritePicture(world, out); !may)
    return RefuseOutput("the picture", out, may.reason());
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
  const std::vector<std::uint8_t> picture = PictureBytes(game->screen, format);
  if (picture.empty()) {
    std::cerr << "tessaly-world: the picture cannot be encoded\n";
    return 1;
  }
  return WriteOutput(out, picture) ? 0 : 1;
}

}  // namespace tessaly
