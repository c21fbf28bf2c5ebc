// The PNG encoder: its checksums, and pictures read back by ImageMagick.
#include <gtest/gtest.h>

#include <string_view>

#include "display/png_writer.h"
#include "screen_probe.h"
#include "support/test_paths.h"

namespace tessaly {
namespace {

std::span<const std::uint8_t> Bytes(std::string_view text) {
  return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

TEST(PngChecksums, KnownValues) {
  EXPECT_EQ(Crc32(Bytes("123456789")), 0xCBF43926u);
  EXPECT_EQ(Crc32(Bytes("")), 0u);
  EXPECT_EQ(Adler32(Bytes("Wikipedia")), 0x11E60398u);
  EXPECT_EQ(Adler32(Bytes("")), 1u);
}

TEST(PngEncoder, OddWidthsAndPicturesLargerThanOneStoredBlockDecode) {
  // 601 x 300 four-bit pixels need more than one 65,535-byte block and a half-filled
  // last byte per row.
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

}  // namespace
}  // namespace tessaly
