// The two screen buffers, the glyph bits and the renderer.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "pixels/palette.h"

namespace tessaly {

struct Game;

inline constexpr int kGlyphBitsWidth = 193;
inline constexpr int kGlyphBitsHeight = 289;
inline constexpr int kGlyphSheetWidth = 160;
inline constexpr int kGlyphSheetHeight = 288;

// One cell for DrawRowCells: the arguments of DrawCell but the row.
struct CellPaint {
  std::uint8_t column = 0;  // 0-based
  std::uint8_t character = 0;
  std::uint8_t foreground = 0;
  std::uint8_t background = 0;
  bool blink = false;
  bool operator==(const CellPaint&) const = default;
};

struct Screen {
  Frame FrameAll{};
  Frame FrameBlinkOff{};
  std::array<std::uint8_t, kGlyphBitsWidth * kGlyphBitsHeight> GlyphBits{};
  Palette palette = kPalette;
  // GlyphBits of each character, made by LoadGlyphs so that a cell is painted a row at a
  // time: per pixel row, byte masks (0xFF = ink) in memory order, the first eight pixels
  // and then the last two.
  struct GlyphRow {
    std::uint64_t first = 0;
    std::uint64_t last = 0;
  };
  std::array<std::array<GlyphRow, kCellHeight>, 256> glyphRows{};
  // Something was painted on the status row (screen row 25) since the status line last
  // painted it, so the status line cannot skip painting an unchanged look.
  bool statusRowTouched = true;
  // The cells the status line last left on the status row, so that a new look repaints
  // only the cells it changes.
  std::array<CellPaint, kScreenColumns> statusCells{};
  // False for a game whose pictures nobody looks at (a fuzz run): nothing is painted into
  // the buffers, while the caches of what each tile shows advance as before, so the game
  // plays exactly the same.
  bool paintsPixels = true;
};

// Scans a 160 x 288 one-bit glyph sheet (one byte per pixel, nonzero = ink, row-major
// from the top) into the glyph bits. The pixels a short (damaged) sheet lacks are blank.
void LoadGlyphs(Screen& screen, std::span<const std::uint8_t> sheet);
// The glyph sheet that ships with the program.
std::span<const std::uint8_t> BuiltInGlyphSheet();

bool GlyphPixel(const Screen& screen, int x, int y);
void PutPixelAll(Screen& screen, int x, int y, std::uint8_t colour);
void PutPixelBlinkOff(Screen& screen, int x, int y, std::uint8_t colour);
void DrawCell(Screen& screen, std::uint8_t character, int column, int row, std::uint8_t foreground,
              std::uint8_t background, bool blink);
// Paints cells of one screen row (0-based) as DrawCell paints each, in the given order. A
// run of neighbouring cells from left to right is painted with fewer, wider stores.
void DrawRowCells(Screen& screen, int row, std::span<const CellPaint> cells);
// Row is 1-based (26 is the status line), column 0-based.
void DrawText(Screen& screen, std::string_view text, int column, int row, std::uint8_t foreground,
              std::uint8_t background);
// Writes FrameAll as a 600 x 468 8-bit BMP; returns false when it could not be written
// (an empty path writes nothing).
[[nodiscard]] bool SaveScreenshot(const Screen& screen, const std::string& path);
// FrameAll as a picture of palette indices, rows from the top.
std::vector<std::uint8_t> TopDownPixels(const Screen& screen);

}  // namespace tessaly
