// The screen as the page's canvas takes it: RGBA bytes, top row first, in one buffer that
// lives as long as the game so the page can keep a single image over it. Only the rows
// that changed are made again, and the page is told which, to copy no more than those.
#pragma once

#include <cstdint>
#include <vector>

#include "pixels/palette.h"

namespace tessaly::web {

// Rows of the screen from the top: [top, top + count).
struct ScreenRows {
  int top = 0;
  int count = 0;
};

class ScreenPicture {
 public:
  ScreenPicture();

  // Takes `frame` as the one shown; true (and a new version) when it differs from the last.
  bool Show(const Frame& frame, const Palette& palette);
  const std::uint8_t* Rgba() const { return rgba_.data(); }
  long Version() const { return version_; }
  // The rows changed since the last call, which forgets them: all of them at first.
  ScreenRows TakeChangedRows();

 private:
  // The rows from the top where `frame` differs from the one shown; none when it is equal.
  ScreenRows DifferingRows(const Frame& frame) const;
  void Paint(ScreenRows rows);

  std::vector<std::uint8_t> rgba_;
  // What the bytes were made from, to tell a changed frame from a presented-again one.
  Frame shown_{};
  Palette palette_{};
  long version_ = 0;
  ScreenRows changed_{0, kScreenHeight};
};

}  // namespace tessaly::web
