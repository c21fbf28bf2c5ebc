// The screenshot file: an 8-bit BMP of one screen buffer.
#pragma once

#include <cstdint>
#include <vector>

#include "pixels/palette.h"

namespace tessaly {

inline constexpr int kBmpFileSize = 281878;
inline constexpr int kBmpPixelOffset = 1078;

// The whole file: file header, bitmap header, 256-entry colour table, bottom-up pixels.
std::vector<std::uint8_t> EncodeBmp(const Frame& frame, const Palette& palette);

}  // namespace tessaly
