// Reading the screen back in tests: buffer pixels, cells, and pictures decoded by
// ImageMagick, an implementation independent of ours.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <vector>

#include "pixels/palette.h"
#include "pixels/screen.h"

namespace tessaly::testing {

// Pixel (x, y), y from the top.
std::uint8_t PixelAt(const Frame& frame, int x, int y);
// True when every pixel of cell (column, row) has the colour.
bool CellIs(const Frame& frame, int column, int row, std::uint8_t colour);
// The colours found in a cell, each once, in ascending order.
std::vector<std::uint8_t> CellColours(const Frame& frame, int column, int row);
// The ink of a cell as the glyph drawer would paint it with foreground 15 on 0.
bool CellMatchesGlyph(const Screen& screen, const Frame& frame, int column, int row,
                      std::uint8_t glyph, std::uint8_t foreground, std::uint8_t background);

// The picture's pixels as red, green, blue bytes from the top left, decoded by
// ImageMagick's `convert`; nullopt when it could not be run or decoded.
std::optional<std::vector<std::uint8_t>> DecodeRgb(const std::filesystem::path& picture);
// FrameAll through the palette, in the same layout as DecodeRgb.
std::vector<std::uint8_t> ExpectedRgb(const Screen& screen);

}  // namespace tessaly::testing
