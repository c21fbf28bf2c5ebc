#include "desktop/editor/board_picture.h"

#include <array>
#include <vector>

#include "desktop/frame_image.h"
#include "display/tile_look.h"
#include "format/catalogue.h"
#include "pixels/screen.h"
#include "state/game.h"

namespace tessaly {

namespace {

constexpr int kBoardPixelsHigh = kPlayHeight * kCellHeight;

std::unique_ptr<Screen> MakeScreen() {
  auto screen = std::make_unique<Screen>();
  LoadGlyphs(*screen, BuiltInGlyphSheet());
  return screen;
}

// The slot standing on each tile, from the creatures themselves: the editor shows what the
// records hold, whether or not a tick has rebuilt the game's own map.
CreatureMap SlotsOnTiles(Game& game, int b) {
  CreatureMap standing;
  for (int s = kSlotCount; s >= 1; --s) {
    const Creature& c = game.creature(b, s);
    if (!c.Dead && InPlayArea(c.Xloc, c.Yloc))
      standing.Set(c.Xloc, c.Yloc, static_cast<std::uint8_t>(s));
  }
  return standing;
}

// The look of a tile, but the player shows where the game would hide it on the title.
CellPaint PaintOfTile(Game& game, int b, int x, int y, int slot) {
  const Board& board = game.board(b);
  const std::uint8_t e = board.ElementGrid(x, y);
  const std::uint8_t c = board.ColorGrid(x, y);
  TileLook look = LookOfTile(game, b, x, y, e, c, slot);
  if (e == kPlayer)
    look = {GlyphOf[kPlayer], static_cast<std::uint8_t>(c % 16), static_cast<std::uint8_t>(c / 16),
            true};
  return {static_cast<std::uint8_t>(x - 1), look.glyph, look.foreground, look.background,
          look.blink};
}

// The top `rows` pixel rows of the screen's full frame, top-down.
QImage TopRows(const Screen& screen, int rows) {
  FrameImage frame;
  frame.Update(screen.FrameAll, screen.palette);
  return frame.image().copy(0, 0, kScreenWidth, rows);
}

}  // namespace

BoardPicture::BoardPicture() : screen_(MakeScreen()) {}
BoardPicture::~BoardPicture() = default;

const QImage& BoardPicture::Paint(Game& game, int b) {
  const CreatureMap standing = SlotsOnTiles(game, b);
  std::array<CellPaint, kPlayWidth> row{};
  for (int y = 1; y <= kPlayHeight; ++y) {
    for (int x = 1; x <= kPlayWidth; ++x)
      row[x - 1] = PaintOfTile(game, b, x, y, standing.Get(x, y));
    DrawRowCells(*screen_, y - 1, row);
  }
  image_ = TopRows(*screen_, kBoardPixelsHigh);
  return image_;
}

QImage CellPicture(std::uint8_t glyph, std::uint8_t foreground, std::uint8_t background) {
  static const std::unique_ptr<Screen> screen = MakeScreen();
  const CellPaint cell{0, glyph, foreground, background, false};
  DrawRowCells(*screen, 0, {&cell, 1});
  return TopRows(*screen, kCellHeight).copy(0, 0, kCellWidth, kCellHeight);
}

}  // namespace tessaly
