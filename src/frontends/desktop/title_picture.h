// The picture the window shows before the first board: drawn with the game's own glyphs
// and palette.
#pragma once

#include <QImage>

namespace tessaly {

QImage MakeTitlePicture();

}  // namespace tessaly
