// One board as the game draws it, painted by the game's own renderer into a screen of the
// editor's own, so the document's game and its buffers are left alone.
#pragma once

#include <QImage>
#include <cstdint>
#include <memory>

namespace tessaly {

struct Game;
struct Screen;

class BoardPicture {
 public:
  BoardPicture();
  ~BoardPicture();
  // Repaints every tile of board b of `game`; the play area, 600 x 450 pixels.
  const QImage& Paint(Game& game, int b);
  const QImage& image() const { return image_; }

 private:
  std::unique_ptr<Screen> screen_;
  QImage image_;
};

// One cell of the glyph sheet in the palette's colours, 10 x 18 pixels.
QImage CellPicture(std::uint8_t glyph, std::uint8_t foreground, std::uint8_t background);

}  // namespace tessaly
