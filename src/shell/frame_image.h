// Turns the game's 8-bit, bottom-up frame into a top-down RGB image for painting.
#pragma once

#include <QImage>
#include <QRect>

#include "display/palette.h"

namespace tessaly {

class FrameImage {
 public:
  FrameImage();
  // Converts the rows of `frame` that differ from the last one straight into the image;
  // returns the bounds of the pixels that changed (empty when none did).
  QRect Update(const Frame& frame, const Palette& palette);
  const QImage& image() const { return image_; }

 private:
  QImage image_;
  // The palette indices the image shows, so unchanged rows cost one comparison each.
  Frame shown_{};
  Palette palette_{};
  bool valid_ = false;
};

}  // namespace tessaly
