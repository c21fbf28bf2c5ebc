// Palette pictures as compressed PNG files, for the tools' pictures and the tests' goldens.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "pixels/palette.h"

namespace tessaly {

// The PNG file of `pixels`, width x height palette indices (0..15), rows from the top;
// empty when it cannot be encoded.
std::vector<std::uint8_t> EncodePng(int width, int height, std::span<const std::uint8_t> pixels,
                                    const Palette& palette);
// The same written to the file at `path`; false when it could not be written.
[[nodiscard]] bool WritePng(const std::string& path, int width, int height,
                            std::span<const std::uint8_t> pixels, const Palette& palette);

}  // namespace tessaly
