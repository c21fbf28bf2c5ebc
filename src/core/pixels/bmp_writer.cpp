/*
 * Builds a complete BMP in memory by appending file header, info header, colour table and pixels
 * in that order. The numbers go out low byte first through Put16 and Put32, and the two size
 * constants must agree with what is appended.
 */
#include "pixels/bmp_writer.h"

#include <cassert>

namespace tessaly {

namespace {

void Put16(std::vector<std::uint8_t>& out, std::uint16_t value) {
  out.push_back(static_cast<std::uint8_t>(value & 0xFF));
  out.push_back(static_cast<std::uint8_t>(value >> 8));
}

void Put32(std::vector<std::uint8_t>& out, std::uint32_t value) {
  for (int shift = 0; shift < 32; shift += 8) out.push_back((value >> shift) & 0xFF);
}

void PutInfoHeader(std::vector<std::uint8_t>& out) {
  Put32(out, 40);
  Put32(out, kScreenWidth);
  Put32(out, kScreenHeight);  // positive: rows stored bottom-up
  Put16(out, 1);              // planes
  Put16(out, 8);              // bits per pixel
  Put32(out, 0);              // no compression
  Put32(out, 0);              // image size
  Put32(out, 0);              // resolutions
  Put32(out, 0);
  Put32(out, 16);  // colours used
  Put32(out, 16);  // colours important
}

void PutColourTable(std::vector<std::uint8_t>& out, const Palette& palette) {
  for (int i = 0; i < 256; ++i) {
    // Entries past the 16 palette colours are black; they fill the table to 1024 bytes, so pixels
    // start at 14 + 40 + 1024 = 1078.
    const Rgb c = i < 16 ? palette[i] : Rgb{};
    out.insert(out.end(), {c.blue, c.green, c.red, 0});
  }
}

}  // namespace

std::vector<std::uint8_t> EncodeBmp(const Frame& frame, const Palette& palette) {
  std::vector<std::uint8_t> out;
  out.reserve(kBmpFileSize);
  out.insert(out.end(), {'B', 'M'});
  Put32(out, kBmpFileSize);
  Put32(out, 0);
  Put32(out, kBmpPixelOffset);
  PutInfoHeader(out);
  PutColourTable(out, palette);
  assert(out.size() == kBmpPixelOffset);
  // BMP rows are padded to a multiple of 4 bytes; a width of 600 needs no padding, so the frame
  // can be copied whole.
  out.insert(out.end(), frame.begin(), frame.end());  // already bottom row first
  assert(out.size() == kBmpFileSize);
  return out;
}

}  // namespace tessaly
