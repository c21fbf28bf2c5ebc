#include "glyph_canvas.h"

namespace tessaly::glyphsheet {

std::vector<std::uint8_t> PackBits(const GlyphCanvas& canvas) {
  std::vector<std::uint8_t> packed(kSheetW * kSheetH / 8, 0);
  for (int i = 0; i < kSheetW * kSheetH; ++i)
    if (canvas.ink[i]) packed[i / 8] |= static_cast<std::uint8_t>(0x80 >> (i % 8));
  return packed;
}

}  // namespace tessaly::glyphsheet
