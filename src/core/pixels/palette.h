// The 16-colour palette and the screen geometry.
#pragma once

#include <array>
#include <cstdint>

namespace tessaly {

inline constexpr int kScreenWidth = 600;
inline constexpr int kScreenHeight = 468;
inline constexpr int kCellWidth = 10;
inline constexpr int kCellHeight = 18;
inline constexpr int kScreenColumns = 60;
inline constexpr int kScreenRows = 26;
inline constexpr int kFrameBytes = kScreenWidth * kScreenHeight;

struct Rgb {
  std::uint8_t red = 0;
  std::uint8_t green = 0;
  std::uint8_t blue = 0;
  bool operator==(const Rgb&) const = default;
};

using Palette = std::array<Rgb, 16>;

// Colour 0 is red 1, not pure black.
inline constexpr Palette kPalette = {{
    {1, 0, 0},
    {0, 0, 144},
    {0, 144, 0},
    {0, 144, 144},
    {144, 0, 0},
    {144, 0, 160},
    {144, 104, 0},
    {192, 192, 192},
    {128, 128, 128},
    {96, 96, 255},
    {96, 255, 96},
    {96, 255, 255},
    {255, 96, 96},
    {255, 128, 255},
    {255, 255, 0},
    {255, 255, 255},
}};

// One 8-bit frame, rows stored bottom-up: pixel (x, y) is byte (467 - y) * 600 + x.
using Frame = std::array<std::uint8_t, kFrameBytes>;

}  // namespace tessaly
