// Reading 8 x 16 glyphs from a GNU Unifont .hex file.
#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <string>

namespace tessaly::glyphsheet {

// Sixteen rows of eight pixels, bit 7 the leftmost.
using NarrowGlyph = std::array<std::uint8_t, 16>;

// Reads every narrow (8-pixel) glyph of the file; returns nullopt when it cannot be read.
std::optional<std::map<std::uint32_t, NarrowGlyph>> ReadUnifontHex(const std::string& path);

}  // namespace tessaly::glyphsheet
