// Palette pictures as compressed PNG files, for the tools' pictures and the tests' goldens.
#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "pixels/palette.h"

namespace tessaly {

// `pixels` holds width x height palette indices (0..15), rows from the top. Returns false
// when the file could not be written.
bool WritePng(const std::string& path, int width, int height, std::span<const std::uint8_t> pixels,
              const Palette& palette);

}  // namespace tessaly
