#include "shell/frame_image.h"

#include <array>
#include <cstring>

namespace tessaly {

QImage MakeScreenImage() {
  QImage image(kScreenWidth, kScreenHeight, QImage::Format_RGB32);
  image.fill(Qt::black);
  return image;
}

bool ConvertFrame(const Frame& frame, const Palette& palette, QImage& image) {
  // Indices past the palette are black, as in the bitmap's colour table.
  std::array<QRgb, 256> colours;
  colours.fill(qRgb(0, 0, 0));
  for (std::size_t i = 0; i < palette.size(); ++i)
    colours[i] = qRgb(palette[i].red, palette[i].green, palette[i].blue);
  bool changed = false;
  for (int y = 0; y < kScreenHeight; ++y) {
    const std::uint8_t* source = frame.data() + (kScreenHeight - 1 - y) * kScreenWidth;
    auto* target = reinterpret_cast<QRgb*>(image.scanLine(y));
    for (int x = 0; x < kScreenWidth; ++x) {
      const QRgb colour = colours[source[x]];
      changed |= target[x] != colour;
      target[x] = colour;
    }
  }
  return changed;
}

}  // namespace tessaly
