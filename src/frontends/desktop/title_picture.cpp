/*
 * Draws a fixed text screen into a Screen of its own and turns it into an image. MakeTitlePicture
 * works in layers: glyphs are loaded, every cell is filled, and the frame and the text lines are
 * then drawn over the fill. The result depends on no running game.
 */
#include "desktop/title_picture.h"

#include <memory>
#include <string>

#include "desktop/frame_image.h"
#include "pixels/screen.h"

namespace tessaly {

namespace {

// Indexes into the palette that is handed to Update at the end.
constexpr std::uint8_t kBlue = 1;
constexpr std::uint8_t kCyan = 11;
constexpr std::uint8_t kYellow = 14;
constexpr std::uint8_t kWhite = 15;
constexpr std::uint8_t kGrey = 7;

// An odd leftover cell falls to the right: in a row of 60 cells, 21 characters would leave 39 and
// start at column 19. The text must fit the row, or the column turns negative.
void Centre(Screen& screen, const std::string& text, int row, std::uint8_t fg, std::uint8_t bg) {
  DrawText(screen, text, (kScreenColumns - static_cast<int>(text.size())) / 2, row, fg, bg);
}

// A double-line frame over the whole screen.
void DrawFrame(Screen& screen) {
  const int last = kScreenColumns - 1;
  // The edges stop short of the corners, which get characters of their own below.
  for (int c = 1; c < last; ++c) {
    DrawCell(screen, 205, c, 0, kCyan, kBlue, false);
    DrawCell(screen, 205, c, kScreenRows - 1, kCyan, kBlue, false);
  }
  for (int r = 1; r < kScreenRows - 1; ++r) {
    DrawCell(screen, 186, 0, r, kCyan, kBlue, false);
    DrawCell(screen, 186, last, r, kCyan, kBlue, false);
  }
  DrawCell(screen, 201, 0, 0, kCyan, kBlue, false);
  DrawCell(screen, 187, last, 0, kCyan, kBlue, false);
  DrawCell(screen, 200, 0, kScreenRows - 1, kCyan, kBlue, false);
  DrawCell(screen, 188, last, kScreenRows - 1, kCyan, kBlue, false);
}

// A space shows its background alone, so the white foreground is not seen.
void FillBlue(Screen& screen) {
  for (int r = 0; r < kScreenRows; ++r)
    for (int c = 0; c < kScreenColumns; ++c) DrawCell(screen, 32, c, r, kWhite, kBlue, false);
}

}  // namespace

QImage MakeTitlePicture() {
  auto screen = std::make_unique<Screen>();
  LoadGlyphs(*screen, BuiltInGlyphSheet());
  // This covers all cells, so it has to come before anything that should stay visible.
  FillBlue(*screen);
  DrawFrame(*screen);
  // The bars above and below the name are 21 cells wide, as is the name with its spaces, so the
  // three rows line up as one block. A change to the name's length needs the same change in both
  // bars.
  Centre(*screen, std::string(21, static_cast<char>(220)), 5, kYellow, kBlue);
  Centre(*screen, "   .:[ Tessaly ]:.   ", 6, kBlue, kYellow);
  Centre(*screen, std::string(21, static_cast<char>(223)), 7, kYellow, kBlue);
  Centre(*screen, "A player for QOR worlds", 10, kWhite, kBlue);
  Centre(*screen, "File > Load World opens a world,", 13, kGrey, kBlue);
  Centre(*screen, "or drop a .qor file on this window.", 14, kGrey, kBlue);
  Centre(*screen, "On a world's title board:", 17, kCyan, kBlue);
  Centre(*screen, "P  Play     S  Speed     W  Load a world", 19, kWhite, kBlue);
  Centre(*screen, "Q or Esc  Quit", 20, kWhite, kBlue);
  Centre(*screen, "F11  Full screen", 23, kGrey, kBlue);
  FrameImage picture;
  picture.Update(screen->FrameAll, kPalette);
  return picture.image();
}

}  // namespace tessaly
