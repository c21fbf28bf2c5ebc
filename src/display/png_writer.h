// A small PNG encoder for palette pictures: 4-bit indices, stored deflate blocks.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "display/palette.h"

namespace tessaly {

// `pixels` holds width x height palette indices (0..15), rows from the top.
std::vector<std::uint8_t> EncodePng(int width, int height, std::span<const std::uint8_t> pixels,
                                    const Palette& palette);
// Returns false when the file could not be written.
bool WritePng(const std::string& path, int width, int height, std::span<const std::uint8_t> pixels,
              const Palette& palette);
// The checksums the format needs, exposed for tests.
std::uint32_t Crc32(std::span<const std::uint8_t> bytes);
std::uint32_t Adler32(std::span<const std::uint8_t> bytes);

}  // namespace tessaly
