// The 160 x 288 sheet being built: 16 x 16 cells of 10 x 18 pixels.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

namespace tessaly::glyphsheet {

inline constexpr int kCellW = 10;
inline constexpr int kCellH = 18;
inline constexpr int kSheetW = 160;
inline constexpr int kSheetH = 288;

struct GlyphCanvas {
  std::vector<std::uint8_t> ink = std::vector<std::uint8_t>(kSheetW * kSheetH, 0);

  // Sets pixel (dx, dy) of character n's cell; points outside the cell are ignored.
  void Set(int n, int dx, int dy) {
    if (dx < 0 || dx >= kCellW || dy < 0 || dy >= kCellH) return;
    const int x = (n % 16) * kCellW + dx;
    const int y = (n / 16) * kCellH + dy;
    ink[y * kSheetW + x] = 1;
  }
  // Sets every pixel of the rectangle [x0, x1] x [y0, y1] of character n's cell.
  void Fill(int n, int x0, int y0, int x1, int y1) {
    for (int y = y0; y <= y1; ++y)
      for (int x = x0; x <= x1; ++x) Set(n, x, y);
  }
  void Clear(int n, int x0, int y0, int x1, int y1) {
    for (int y = y0; y <= y1; ++y)
      for (int x = x0; x <= x1; ++x) {
        if (x < 0 || x >= kCellW || y < 0 || y >= kCellH) continue;
        ink[((n / 16) * kCellH + y) * kSheetW + (n % 16) * kCellW + x] = 0;
      }
  }
};

// One bit per pixel, most significant bit first, rows from the top.
std::vector<std::uint8_t> PackBits(const GlyphCanvas& canvas);

}  // namespace tessaly::glyphsheet
