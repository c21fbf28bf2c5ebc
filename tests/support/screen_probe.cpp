#include "support/screen_probe.h"

#include <algorithm>
#include <cstdio>
#include <set>
#include <string>

namespace tessaly::testing {

std::uint8_t PixelAt(const Frame& frame, int x, int y) {
  return frame[static_cast<std::size_t>(kScreenHeight - 1 - y) * kScreenWidth + x];
}

std::vector<std::uint8_t> CellColours(const Frame& frame, int column, int row) {
  std::set<std::uint8_t> seen;
  for (int dy = 0; dy < kCellHeight; ++dy)
    for (int dx = 0; dx < kCellWidth; ++dx)
      seen.insert(PixelAt(frame, column * kCellWidth + dx, row * kCellHeight + dy));
  return {seen.begin(), seen.end()};
}

bool CellIs(const Frame& frame, int column, int row, std::uint8_t colour) {
  return CellColours(frame, column, row) == std::vector<std::uint8_t>{colour};
}

bool CellMatchesGlyph(const Screen& screen, const Frame& frame, int column, int row,
                      std::uint8_t glyph, std::uint8_t foreground, std::uint8_t background) {
  const int x0 = (glyph % 16) * kCellWidth, y0 = (glyph / 16) * kCellHeight;
  for (int dy = 0; dy < kCellHeight; ++dy)
    for (int dx = 0; dx < kCellWidth; ++dx) {
      const bool ink = GlyphPixel(screen, x0 + dx, y0 + dy);
      const std::uint8_t want = ink ? foreground : background;
      if (PixelAt(frame, column * kCellWidth + dx, row * kCellHeight + dy) != want) return false;
    }
  return true;
}

std::optional<std::vector<std::uint8_t>> DecodeRgb(const std::filesystem::path& picture) {
  const std::string command = "convert '" + picture.string() + "' -depth 8 rgb:- 2>/dev/null";
  FILE* pipe = popen(command.c_str(), "r");
  if (!pipe) return std::nullopt;
  std::vector<std::uint8_t> bytes;
  std::uint8_t buffer[65536];
  std::size_t n;
  while ((n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0)
    bytes.insert(bytes.end(), buffer, buffer + n);
  if (pclose(pipe) != 0) return std::nullopt;
  return bytes;
}

std::vector<std::uint8_t> ExpectedRgb(const Screen& screen) {
  std::vector<std::uint8_t> rgb;
  rgb.reserve(static_cast<std::size_t>(kFrameBytes) * 3);
  for (std::uint8_t index : TopDownPixels(screen)) {
    const Rgb c = screen.palette[index];
    rgb.insert(rgb.end(), {c.red, c.green, c.blue});
  }
  return rgb;
}

}  // namespace tessaly::testing
