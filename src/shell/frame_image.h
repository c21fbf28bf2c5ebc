// Turns the game's 8-bit, bottom-up frame into a top-down RGB image for painting.
#pragma once

#include <QImage>

#include "display/palette.h"

namespace tessaly {

QImage MakeScreenImage();
// Writes `frame` through `palette` straight into `image` (made by MakeScreenImage);
// returns true when any pixel changed.
bool ConvertFrame(const Frame& frame, const Palette& palette, QImage& image);

}  // namespace tessaly
