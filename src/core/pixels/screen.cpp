// The two screen buffers and the glyph renderer.
#include "pixels/screen.h"

#include <array>
#include <cassert>
#include <cstddef>
#include <cstring>
#include <fstream>

#include "pixels/bmp_writer.h"

namespace tessaly {

namespace {

constexpr std::uint64_t kEveryByte = 0x0101010101010101ull;

bool IsBlankGlyph(std::uint8_t n) {
  return n == 0 || n == 32 || n == 255;
}

std::size_t PixelIndex(int x, int y) {
  return static_cast<std::size_t>(kScreenHeight - 1 - y) * kScreenWidth + x;
}

// Ten pixels of one cell row: the eight bytes of `first` and the first two bytes (in
// memory order) of `last`.
struct RowPixels {
  std::uint64_t first, last;
};

// `fore` and `back` hold the colour in every byte; ink bytes take the foreground.
RowPixels PixelsOfRow(const Screen::GlyphRow& ink, std::uint64_t fore, std::uint64_t back) {
  const std::uint64_t change = fore ^ back;
  return {back ^ (change & ink.first), back ^ (change & ink.last)};
}

// A wide store writes sixteen bytes, six of them into the next cell, which is painted
// next; otherwise exactly the ten bytes of the cell.
template <bool kWide>
void StoreRow(std::uint8_t* row, const RowPixels& pixels) {
  if constexpr (kWide) {
    std::memcpy(row, &pixels, 16);
  } else {
    std::memcpy(row, &pixels.first, 8);
    std::memcpy(row + 8, &pixels.last, 2);
  }
}

// Pixel rows of a cell lie kScreenWidth bytes apart, downwards at lower addresses.
std::uint8_t* CellRow(std::uint8_t* top, int dy) {
  return top - static_cast<std::ptrdiff_t>(dy) * kScreenWidth;
}

constexpr int kStatusRow = kScreenRows - 1;

void PutPixel(const Screen& screen, Frame& frame, int x, int y, std::uint8_t colour) {
  if (!screen.paintsPixels) return;
  // Pixels off the screen are dropped: a wrap into another row or past the buffer
  // would only ever paint garbage.
  if (y < 0 || y >= kScreenHeight || x < 0 || x >= kScreenWidth) return;
  frame[PixelIndex(x, y)] = colour;
}

// Paints one cell; `kWide` when the next cell to the right is painted right after it.
template <bool kWide>
void PaintCell(Screen& screen, const CellPaint& cell, int row) {
  if (!screen.paintsPixels) return;
  const bool blinking = cell.blink && cell.background >= 8;
  const std::uint8_t back = blinking ? cell.background - 8 : cell.background;
  const std::uint64_t fore8 = cell.foreground * kEveryByte, back8 = back * kEveryByte;
  const RowPixels plain{back8, back8};
  // Each cell row is one or two stores per buffer; the three cases keep the loops free of
  // tests, as a full redraw paints 1,500 cells.
  const std::size_t top = PixelIndex(cell.column * kCellWidth, row * kCellHeight);
  std::uint8_t* all = &screen.FrameAll[top];
  std::uint8_t* off = &screen.FrameBlinkOff[top];
  if (IsBlankGlyph(cell.character)) {
    for (int dy = 0; dy < kCellHeight; ++dy) {
      StoreRow<kWide>(CellRow(all, dy), plain);
      StoreRow<kWide>(CellRow(off, dy), plain);
    }
    return;
  }
  const auto& ink = screen.glyphRows[cell.character];
  if (blinking) {
    // The character shows only in FrameAll.
    for (int dy = 0; dy < kCellHeight; ++dy) {
      StoreRow<kWide>(CellRow(all, dy), PixelsOfRow(ink[dy], fore8, back8));
      StoreRow<kWide>(CellRow(off, dy), plain);
    }
    return;
  }
  for (int dy = 0; dy < kCellHeight; ++dy) {
    const RowPixels pixels = PixelsOfRow(ink[dy], fore8, back8);
    StoreRow<kWide>(CellRow(all, dy), pixels);
    StoreRow<kWide>(CellRow(off, dy), pixels);
  }
}

}  // namespace

void PutPixelAll(Screen& screen, int x, int y, std::uint8_t colour) {
  if (y >= kStatusRow * kCellHeight) screen.statusRowTouched = true;
  PutPixel(screen, screen.FrameAll, x, y, colour);
}

void PutPixelBlinkOff(Screen& screen, int x, int y, std::uint8_t colour) {
  if (y >= kStatusRow * kCellHeight) screen.statusRowTouched = true;
  PutPixel(screen, screen.FrameBlinkOff, x, y, colour);
}

void DrawCell(Screen& screen, std::uint8_t character, int column, int row, std::uint8_t foreground,
              std::uint8_t background, bool blink) {
  assert(column >= 0 && column < kScreenColumns && row >= 0 && row < kScreenRows);
  if (column < 0 || column >= kScreenColumns || row < 0 || row >= kScreenRows) return;
  if (row == kStatusRow) screen.statusRowTouched = true;
  PaintCell<false>(
      screen, {static_cast<std::uint8_t>(column), character, foreground, background, blink}, row);
}

void DrawRowCells(Screen& screen, int row, std::span<const CellPaint> cells) {
  assert(row >= 0 && row < kScreenRows);
  if (row < 0 || row >= kScreenRows) return;
  if (row == kStatusRow) screen.statusRowTouched = true;
  for (std::size_t i = 0; i < cells.size(); ++i) {
    const CellPaint& cell = cells[i];
    assert(cell.column < kScreenColumns);
    // A cell off the screen would spill into the next pixel row.
    if (cell.column >= kScreenColumns) continue;
    // The wide store reaches into the next cell, so that cell must be on the screen too.
    const bool nextFollows = i + 1 < cells.size() && cells[i + 1].column == cell.column + 1 &&
                             cells[i + 1].column < kScreenColumns;
    if (nextFollows)
      PaintCell<true>(screen, cell, row);
    else
      PaintCell<false>(screen, cell, row);
  }
}

void DrawText(Screen& screen, std::string_view text, int column, int row, std::uint8_t foreground,
              std::uint8_t background) {
  for (std::size_t i = 0; i < text.size(); ++i) {
    const int c = column + static_cast<int>(i);
    if (c >= kScreenColumns) break;  // never spill into the next pixel row
    if (c < 0) continue;
    DrawCell(screen, static_cast<std::uint8_t>(text[i]), c, row - 1, foreground, background, false);
  }
}

bool SaveScreenshot(const Screen& screen, const std::string& path) {
  if (path.empty()) return false;
  const std::vector<std::uint8_t> bytes = EncodeBmp(screen.FrameAll, screen.palette);
  std::ofstream file(path, std::ios::binary | std::ios::trunc);
  if (!file) return false;
  file.write(reinterpret_cast<const char*>(bytes.data()),
             static_cast<std::streamsize>(bytes.size()));
  return static_cast<bool>(file.flush());
}

std::vector<std::uint8_t> TopDownPixels(const Screen& screen) {
  std::vector<std::uint8_t> pixels(kFrameBytes);
  for (int y = 0; y < kScreenHeight; ++y)
    std::memcpy(&pixels[static_cast<std::size_t>(y) * kScreenWidth],
                &screen.FrameAll[PixelIndex(0, y)], kScreenWidth);
  return pixels;
}

}  // namespace tessaly
