/*
 * Turns palette frames stored bottom-up into top-down RGBA, repainting only the span of rows that
 * differs from the frame shown before. Show finds the span, paints it and adds it to the rows
 * waiting for TakeChangedRows, so several frames may be shown between two takes.
 */
#include "web/screen_picture.h"

#include <algorithm>
#include <array>
#include <cstring>

namespace tessaly::web {

namespace {

// Row `y` from the top of a frame stored bottom-up.
const std::uint8_t* RowOf(const Frame& frame, int y) {
  return frame.data() + (kScreenHeight - 1 - y) * kScreenWidth;
}

bool SameRow(const Frame& a, const Frame& b, int y) {
  return std::memcmp(RowOf(a, y), RowOf(b, y), kScreenWidth) == 0;
}

ScreenRows Union(ScreenRows a, ScreenRows b) {
  if (a.count == 0) return b;
  if (b.count == 0) return a;
  const int top = std::min(a.top, b.top);
  // One span covers both, with any rows between: {2, 3} and {10, 1} give {2, 9}.
  return {top, std::max(a.top + a.count, b.top + b.count) - top};
}

}  // namespace

ScreenPicture::ScreenPicture() : rgba_(static_cast<std::size_t>(kFrameBytes) * 4) {}

bool ScreenPicture::Show(const Frame& frame, const Palette& palette) {
  // The first frame, or a new palette, paints every row.
  const bool whole = version_ == 0 || palette != palette_;
  const ScreenRows rows = whole ? ScreenRows{0, kScreenHeight} : DifferingRows(frame);
  if (rows.count == 0) return false;
  // The rows were compared with the old frame above, and Paint reads the new one from these
  // members, so they change exactly here.
  shown_ = frame;
  palette_ = palette;
  Paint(rows);
  changed_ = Union(changed_, rows);
  ++version_;
  return true;
}

ScreenRows ScreenPicture::TakeChangedRows() {
  const ScreenRows rows = changed_;
  changed_ = {};
  return rows;
}

ScreenRows ScreenPicture::DifferingRows(const Frame& frame) const {
  int top = 0;
  while (top < kScreenHeight && SameRow(frame, shown_, top)) ++top;
  if (top == kScreenHeight) return {};
  // Row `top` differs, so the upward search stops there at the latest.
  int bottom = kScreenHeight - 1;
  while (SameRow(frame, shown_, bottom)) --bottom;
  return {top, bottom - top + 1};
}

void ScreenPicture::Paint(ScreenRows rows) {
  std::array<std::uint32_t, 16> colours{};
  for (std::size_t i = 0; i < colours.size(); ++i) {
    // Copying bytes keeps the order red, green, blue, alpha in memory whatever the machine's byte
    // order.
    const std::uint8_t bytes[4] = {palette_[i].red, palette_[i].green, palette_[i].blue, 255};
    std::memcpy(&colours[i], bytes, 4);
  }
  std::uint8_t* out = rgba_.data() + static_cast<std::size_t>(rows.top) * kScreenWidth * 4;
  for (int y = rows.top; y < rows.top + rows.count; ++y) {
    const std::uint8_t* row = RowOf(shown_, y);
    for (int x = 0; x < kScreenWidth; ++x, out += 4) std::memcpy(out, &colours[row[x] & 15], 4);
  }
}

}  // namespace tessaly::web
