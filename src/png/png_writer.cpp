#include "png/png_writer.h"

#include <png.h>

#include <cassert>
#include <cstdio>
#include <vector>

namespace tessaly {

namespace {

// Two pixels a byte, high nibble first, as a 4-bit palette PNG stores them.
std::vector<std::uint8_t> PackRow(std::span<const std::uint8_t> row) {
  std::vector<std::uint8_t> packed((row.size() + 1) / 2);
  for (std::size_t x = 0; x < row.size(); ++x)
    packed[x / 2] |= static_cast<std::uint8_t>((row[x] & 0x0F) << (x % 2 ? 0 : 4));
  return packed;
}

// libpng hands the encoded file over in pieces; they are gathered in memory.
void Append(png_structp png, png_bytep data, png_size_t size) {
  auto* bytes = static_cast<std::vector<std::uint8_t>*>(png_get_io_ptr(png));
  bytes->insert(bytes->end(), data, data + size);
}

void Flush(png_structp) {}

bool Encode(std::vector<std::uint8_t>& bytes, int width, int height,
            std::span<const std::uint8_t> pixels, const Palette& palette) {
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  if (!png) return false;
  png_infop info = png_create_info_struct(png);
  std::vector<std::vector<std::uint8_t>> rows;
  // libpng reports its errors by a long jump back here; nothing below owns resources
  // whose destructors the jump would skip but `rows`, which lives outside the jump.
  if (!info || setjmp(png_jmpbuf(png))) {
    png_destroy_write_struct(&png, &info);
    return false;
  }
  png_set_write_fn(png, &bytes, Append, Flush);
  png_set_compression_level(png, 9);
  png_set_IHDR(png, info, width, height, 4, PNG_COLOR_TYPE_PALETTE, PNG_INTERLACE_NONE,
               PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  png_color colours[16];
  for (int i = 0; i < 16; ++i) colours[i] = {palette[i].red, palette[i].green, palette[i].blue};
  png_set_PLTE(png, info, colours, 16);
  png_write_info(png, info);
  rows.reserve(height);
  for (int y = 0; y < height; ++y) rows.push_back(PackRow(pixels.subspan(y * width, width)));
  for (auto& row : rows) png_write_row(png, row.data());
  png_write_end(png, nullptr);
  png_destroy_write_struct(&png, &info);
  return true;
}

}  // namespace

std::vector<std::uint8_t> EncodePng(int width, int height, std::span<const std::uint8_t> pixels,
                                    const Palette& palette) {
  assert(width > 0 && height > 0);
  assert(pixels.size() == static_cast<std::size_t>(width) * height);
  std::vector<std::uint8_t> bytes;
  if (!Encode(bytes, width, height, pixels, palette)) bytes.clear();
  return bytes;
}

bool WritePng(const std::string& path, int width, int height, std::span<const std::uint8_t> pixels,
              const Palette& palette) {
  const std::vector<std::uint8_t> bytes = EncodePng(width, height, pixels, palette);
  if (bytes.empty()) return false;
  std::FILE* file = std::fopen(path.c_str(), "wb");
  if (!file) return false;
  const bool written = std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
  const bool closed = std::fclose(file) == 0;
  return written && closed;
}

}  // namespace tessaly
