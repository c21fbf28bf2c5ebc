// What one board tile looks like on the screen: its glyph, colours and blink flag.
#pragma once

#include <cstdint>

namespace tessaly {

struct Game;

struct TileLook {
  std::uint8_t glyph = 0;
  std::uint8_t foreground = 0;
  std::uint8_t background = 0;
  bool blink = true;
};

// The look of tile (x, y) of board b, x 1..60, y 1..25, which holds element e and
// colour c and on which creature `slot` stands (0 for none).
TileLook LookOfTile(Game& game, int b, int x, int y, std::uint8_t e, std::uint8_t c, int slot);
// The line glyph for the neighbours that are lines: west 1, east 2, north 4, south 8.
std::uint8_t LineGlyph(int neighbours);

}  // namespace tessaly
