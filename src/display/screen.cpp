// The two screen buffers and the glyph renderer.
#include "display/screen.h"

#include <array>
#include <bit>
#include <cassert>
#include <cstring>
#include <fstream>

#include "display/bmp_writer.h"
#include "world/game.h"

namespace tessaly {

namespace {

constexpr std::uint64_t kEveryByte = 0x0101010101010101ull;

// Each 8-bit ink mask spread to eight bytes of 0xFF (ink) or 0x00, in memory order.
constexpr std::array<std::uint64_t, 256> MakeExpandTable() {
  std::array<std::uint64_t, 256> table{};
  for (int mask = 0; mask < 256; ++mask) {
    std::array<std::uint8_t, 8> bytes{};
    for (int i = 0; i < 8; ++i) bytes[i] = (mask >> i) & 1 ? 0xFF : 0x00;
    table[mask] = std::bit_cast<std::uint64_t>(bytes);
  }
  return table;
}

constexpr std::array<std::uint64_t, 256> kExpand = MakeExpandTable();

bool IsBlankGlyph(std::uint8_t n) {
  return n == 0 || n == 32 || n == 255;
}

std::size_t PixelIndex(int x, int y) {
  return static_cast<std::size_t>(kScreenHeight - 1 - y) * kScreenWidth + x;
}

// Paints one 10-pixel row of a cell: ink pixels in the foreground, the rest background.
void PaintRow(std::uint8_t* row, std::uint16_t ink, std::uint8_t fore, std::uint8_t back) {
  const std::uint64_t m = kExpand[ink & 0xFF];
  const std::uint64_t bytes = (fore * kEveryByte & m) | (back * kEveryByte & ~m);
  std::memcpy(row, &bytes, 8);
  row[8] = ink & 0x100 ? fore : back;
  row[9] = ink & 0x200 ? fore : back;
}

void PutPixel(Frame& frame, int x, int y, std::uint8_t colour) {
  // Pixels off the screen are dropped: a wrap into another row or past the buffer
  // would only ever paint garbage.
  if (y < 0 || y >= kScreenHeight || x < 0 || x >= kScreenWidth) return;
  frame[PixelIndex(x, y)] = colour;
}

}  // namespace

void PutPixelAll(Screen& screen, int x, int y, std::uint8_t colour) {
  PutPixel(screen.FrameAll, x, y, colour);
}

void PutPixelBlinkOff(Screen& screen, int x, int y, std::uint8_t colour) {
  PutPixel(screen.FrameBlinkOff, x, y, colour);
}

void DrawCell(Screen& screen, std::uint8_t character, int column, int row, std::uint8_t foreground,
              std::uint8_t background, bool blink) {
  assert(column >= 0 && column < kScreenColumns && row >= 0 && row < kScreenRows);
  if (column < 0 || column >= kScreenColumns || row < 0 || row >= kScreenRows) return;
  const bool blinking = blink && background >= 8;
  const std::uint8_t back = blinking ? background - 8 : background;
  const bool blank = IsBlankGlyph(character);
  const auto& ink = screen.glyphRows[character];
  for (int dy = 0; dy < kCellHeight; ++dy) {
    const std::size_t at = PixelIndex(column * kCellWidth, row * kCellHeight + dy);
    const std::uint16_t rowInk = blank ? 0 : ink[dy];
    PaintRow(&screen.FrameAll[at], rowInk, foreground, back);
    PaintRow(&screen.FrameBlinkOff[at], blinking ? 0 : rowInk, foreground, back);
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

void PresentScreen(Game& game, bool phase) {
  if (!game.seams.screen) return;
  game.seams.screen->Present(phase ? game.screen.FrameBlinkOff : game.screen.FrameAll,
                             game.screen.palette);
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
