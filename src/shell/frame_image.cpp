#include "shell/frame_image.h"

#include <algorithm>
#include <array>
#include <cstring>

namespace tessaly {

FrameImage::FrameImage() : image_(kScreenWidth, kScreenHeight, QImage::Format_RGB32) {
  image_.fill(Qt::black);
}

QRect FrameImage::Update(const Frame& frame, const Palette& palette) {
  const bool all = !valid_ || palette != palette_;
  valid_ = true;
  palette_ = palette;
  // Indices past the palette are black, as in the bitmap's colour table.
  std::array<QRgb, 256> colours;
  colours.fill(qRgb(0, 0, 0));
  for (std::size_t i = 0; i < palette.size(); ++i)
    colours[i] = qRgb(palette[i].red, palette[i].green, palette[i].blue);
  int left = kScreenWidth, right = -1, top = kScreenHeight, bottom = -1;
  for (int y = 0; y < kScreenHeight; ++y) {
    const std::size_t row = static_cast<std::size_t>(kScreenHeight - 1 - y) * kScreenWidth;
    const std::uint8_t* source = frame.data() + row;
    std::uint8_t* shown = shown_.data() + row;
    if (!all && std::memcmp(source, shown, kScreenWidth) == 0) continue;
    int first = 0;
    int last = kScreenWidth - 1;
    if (!all) {
      while (source[first] == shown[first]) ++first;
      while (source[last] == shown[last]) --last;
    }
    auto* target = reinterpret_cast<QRgb*>(image_.scanLine(y));
    for (int x = first; x <= last; ++x) target[x] = colours[source[x]];
    std::memcpy(shown + first, source + first, static_cast<std::size_t>(last - first + 1));
    left = std::min(left, first);
    right = std::max(right, last);
    top = std::min(top, y);
    bottom = y;
  }
  return right < 0 ? QRect() : QRect(QPoint(left, top), QPoint(right, bottom));
}

}  // namespace tessaly
