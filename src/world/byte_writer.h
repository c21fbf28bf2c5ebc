// Little-endian writing onto the end of a byte buffer.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

namespace tessaly {

class ByteWriter {
 public:
  explicit ByteWriter(std::vector<std::uint8_t>& out) : out_(out) {}

  void U8(unsigned value) { out_.push_back(static_cast<std::uint8_t>(value)); }
  void I16(int value) {
    U8(static_cast<unsigned>(value) & 0xFF);
    U8((static_cast<unsigned>(value) >> 8) & 0xFF);
  }
  void I32(std::int32_t value) {
    const auto bits = static_cast<std::uint32_t>(value);
    I16(static_cast<int>(bits & 0xFFFF));
    I16(static_cast<int>(bits >> 16));
  }
  // A fixed-width text field: cut to `width`, filled with `fill` after the text.
  void Text(std::string_view text, std::size_t width, char fill = ' ') {
    for (std::size_t i = 0; i < width; ++i)
      U8(static_cast<unsigned char>(i < text.size() ? text[i] : fill));
  }
  void Fill(std::size_t count, std::uint8_t value) { out_.insert(out_.end(), count, value); }
  void Bytes(std::span<const std::uint8_t> bytes) {
    out_.insert(out_.end(), bytes.begin(), bytes.end());
  }
  std::size_t Size() const { return out_.size(); }

 private:
  std::vector<std::uint8_t>& out_;
};

}  // namespace tessaly
