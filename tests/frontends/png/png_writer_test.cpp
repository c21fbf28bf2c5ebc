// The PNG writer: pictures read back by ImageMagick, and compressed.
#include <gtest/gtest.h>

#include <filesystem>

#include "png/png_writer.h"
#include "support/screen_probe.h"
#include "support/test_paths.h"

namespace tessaly {
namespace {

TEST(PngWriter, OddWidthsDecode) {
  // An odd width leaves the last byte of every four-bit row half filled.
  const int w = 601, h = 300;
  std::vector<std::uint8_t> pixels(w * h);
  for (std::size_t i = 0; i < pixels.size(); ++i) pixels[i] = (i * 7 + i / w) % 16;
  const auto path = testing::ScratchDir() / "odd.png";
  ASSERT_TRUE(WritePng(path.string(), w, h, pixels, kPalette));
  const auto decoded = testing::DecodeRgb(path);
  ASSERT_TRUE(decoded);
  std::vector<std::uint8_t> expected;
  for (std::uint8_t p : pixels)
    expected.insert(expected.end(), {kPalette[p].red, kPalette[p].green, kPalette[p].blue});
  EXPECT_TRUE(*decoded == expected);
}

TEST(PngWriter, ScreenOfOneColourIsSmall) {
  std::vector<std::uint8_t> pixels(kScreenWidth * kScreenHeight, 1);
  const auto path = testing::ScratchDir() / "plain.png";
  ASSERT_TRUE(WritePng(path.string(), kScreenWidth, kScreenHeight, pixels, kPalette));
  EXPECT_LT(std::filesystem::file_size(path), 3000u);
}

TEST(PngWriter, UnwritablePathIsReported) {
  std::vector<std::uint8_t> pixels(4, 0);
  EXPECT_FALSE(WritePng("/nonexistent-folder/x.png", 2, 2, pixels, kPalette));
}

}  // namespace
}  // namespace tessaly
