// The game's 8-bit, bottom-up frame as a top-down 8-bit image with the palette as its
// colour table.
#pragma once

#include <QImage>
#include <QRect>

#include "pixels/palette.h"

namespace tessaly {

class FrameImage {
 public:
  FrameImage();
  // Copies the rows of `frame` that differ from the image straight into it; returns the
  // bounds of the pixels that changed (empty when none did).
  QRect Update(const Frame& frame, const Palette& palette);
  const QImage& image() const { return image_; }

 private:
  QImage image_;
  Palette palette_{};
  bool valid_ = false;
};

}  // namespace tessaly
