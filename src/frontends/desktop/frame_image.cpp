/*
 * Keeps an indexed QImage in step with the frame and returns the rectangle that needs repainting.
 * Update compares row by row, copies the span that differs and widens the rectangle around it.
 */
#include "desktop/frame_image.h"

#include <algorithm>
#include <cstring>

namespace tessaly {

namespace {

// Indices past the palette are black, as in the bitmap's colour table.
QList<QRgb> ColourTable(const Palette& palette) {
  QList<QRgb> colours(256, qRgb(0, 0, 0));
  for (std::size_t i = 0; i < palette.size(); ++i)
    colours[static_cast<qsizetype>(i)] = qRgb(palette[i].red, palette[i].green, palette[i].blue);
  return colours;
}

}  // namespace

FrameImage::FrameImage() : image_(kScreenWidth, kScreenHeight, QImage::Format_Indexed8) {
  // A new QImage's pixels are uninitialised, and Update compares against them.
  image_.fill(0);
}

QRect FrameImage::Update(const Frame& frame, const Palette& palette) {
  // A new palette changes how pixels with unchanged indices look, so the whole image is reported.
  const bool all = !valid_ || palette != palette_;
  if (all) image_.setColorTable(ColourTable(palette));
  valid_ = true;
  palette_ = palette;
  int left = kScreenWidth, right = -1, top = kScreenHeight, bottom = -1;
  for (int y = 0; y < kScreenHeight; ++y) {
    // The frame's rows run from the bottom up, so image row 0 takes its last row.
    const std::uint8_t* source =
        frame.data() + static_cast<std::size_t>(kScreenHeight - 1 - y) * kScreenWidth;
    std::uint8_t* target = image_.scanLine(y);
    if (std::memcmp(source, target, kScreenWidth) == 0) continue;
    // The row is known to differ, so both scans stop inside it; differences at 10 and 20 copy 11
    // bytes.
    int first = 0;
    int last = kScreenWidth - 1;
    while (source[first] == target[first]) ++first;
    while (source[last] == target[last]) --last;
    std::memcpy(target + first, source + first, static_cast<std::size_t>(last - first + 1));
    left = std::min(left, first);
    right = std::max(right, last);
    top = std::min(top, y);
    bottom = y;
  }
  if (all) return image_.rect();
  return right < 0 ? QRect() : QRect(QPoint(left, top), QPoint(right, bottom));
}

}  // namespace tessaly
