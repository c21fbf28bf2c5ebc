// The glyph sheet: the built-in one and its scan into the glyph bits.
#include <cassert>
#include <cstring>

#include "pixels/screen.h"

extern const unsigned char glyphs_bin[];
extern const std::size_t glyphs_bin_size;

namespace tessaly {

namespace {

constexpr int kSheetPixels = kGlyphSheetWidth * kGlyphSheetHeight;

// The committed sheet is packed one bit per pixel, most significant bit first.
std::array<std::uint8_t, kSheetPixels> UnpackBuiltIn() {
  assert(glyphs_bin_size * 8 == kSheetPixels);
  std::array<std::uint8_t, kSheetPixels> sheet{};
  for (int i = 0; i < kSheetPixels && static_cast<std::size_t>(i / 8) < glyphs_bin_size; ++i)
    sheet[i] = (glyphs_bin[i / 8] >> (7 - i % 8)) & 1;
  return sheet;
}

// Points outside the picture read as ink, as a picture box reports them.
bool SheetInk(std::span<const std::uint8_t> sheet, int x, int y) {
  if (x >= kGlyphSheetWidth || y >= kGlyphSheetHeight) return true;
  const std::size_t at = static_cast<std::size_t>(y) * kGlyphSheetWidth + x;
  return at < sheet.size() && sheet[at] != 0;
}

std::uint64_t ByteMask(const Screen& screen, int x, int y, int count) {
  std::array<std::uint8_t, 8> bytes{};
  for (int i = 0; i < count; ++i) bytes[i] = GlyphPixel(screen, x + i, y) ? 0xFF : 0x00;
  // memcpy rather than std::bit_cast, which the web build's standard library lacks.
  std::uint64_t mask = 0;
  std::memcpy(&mask, bytes.data(), sizeof mask);
  return mask;
}

void BuildGlyphRows(Screen& screen) {
  for (int n = 0; n < 256; ++n) {
    const int x0 = (n % 16) * kCellWidth, y0 = (n / 16) * kCellHeight;
    for (int dy = 0; dy < kCellHeight; ++dy)
      screen.glyphRows[n][dy] = {ByteMask(screen, x0, y0 + dy, 8),
                                 ByteMask(screen, x0 + 8, y0 + dy, kCellWidth - 8)};
  }
}

}  // namespace

std::span<const std::uint8_t> BuiltInGlyphSheet() {
  static const std::array<std::uint8_t, kSheetPixels> sheet = UnpackBuiltIn();
  return sheet;
}

void LoadGlyphs(Screen& screen, std::span<const std::uint8_t> sheet) {
  screen.GlyphBits.fill(0);
  for (int x = 0; x <= 191; ++x)
    for (int y = 0; y <= 288; ++y)
      if (SheetInk(sheet, x, y)) screen.GlyphBits[x + kGlyphBitsWidth * y] = 1;
  BuildGlyphRows(screen);
  screen.statusRowTouched = true;  // painted with the old glyphs
}

bool GlyphPixel(const Screen& screen, int x, int y) {
  if (x < 0 || x >= kGlyphBitsWidth || y < 0 || y >= kGlyphBitsHeight) return false;
  return screen.GlyphBits[x + kGlyphBitsWidth * y] != 0;
}

}  // namespace tessaly
