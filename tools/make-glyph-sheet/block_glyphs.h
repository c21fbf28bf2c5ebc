// Shades, box-drawing lines and blocks (codes 176 to 223), drawn from their description
// so that they reach the cell edges and join seamlessly across neighbouring cells.
#pragma once

#include "glyph_canvas.h"

namespace tessaly::glyphsheet {

void DrawBlockGlyphs(GlyphCanvas& canvas);

}  // namespace tessaly::glyphsheet
