// Little-endian writing onto the end of a byte buffer.
#pragma once

#include <array>
#include <cassert>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

namespace tessaly {

// The little-endian numbers, written through the U8 of the writer that derives from it.
template <typename Writer>
class LittleEndian {
 public:
  void I16(int value) {
    U8(static_cast<unsigned>(value) & 0xFF);
    U8((static_cast<unsigned>(value) >> 8) & 0xFF);
  }
  void I32(std::int32_t value) {
    const auto bits = static_cast<std::uint32_t>(value);
    I16(static_cast<int>(bits & 0xFFFF));
    I16(static_cast<int>(bits >> 16));
  }

 private:
  void U8(unsigned value) { static_cast<Writer*>(this)->U8(value); }
};

class ByteWriter : public LittleEndian<ByteWriter> {
 public:
  explicit ByteWriter(std::vector<std::uint8_t>& out) : out_(out) {}

  void U8(unsigned value) { out_.push_back(static_cast<std::uint8_t>(value)); }
  // A fixed-width text field: cut to `width`, filled with `fill` after the text.
  void Text(std::string_view text, std::size_t width, char fill = ' ') {
    const std::size_t kept = text.size() < width ? text.size() : width;
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(text.data());
    out_.insert(out_.end(), bytes, bytes + kept);
    Fill(width - kept, static_cast<std::uint8_t>(fill));
  }
  // Room for `count` more bytes, so that a long run of writes does not grow the buffer.
  void Reserve(std::size_t count) { out_.reserve(out_.size() + count); }
  void Fill(std::size_t count, std::uint8_t value) { out_.insert(out_.end(), count, value); }
  void Bytes(std::span<const std::uint8_t> bytes) {
    out_.insert(out_.end(), bytes.begin(), bytes.end());
  }
  std::size_t Size() const { return out_.size(); }

 private:
  std::vector<std::uint8_t>& out_;
};

// A small record put together in place before it goes to a ByteWriter in one piece: the
// bytes of a record written one by one to the growing buffer are most of a save's time.
template <std::size_t N>
class RecordWriter : public LittleEndian<RecordWriter<N>> {
 public:
  void U8(unsigned value) {
    assert(size_ < N);
    if (size_ < N) bytes_[size_++] = static_cast<std::uint8_t>(value);
  }
  void Fill(std::size_t count, std::uint8_t value) {
    for (std::size_t i = 0; i < count; ++i) U8(value);
  }
  std::span<const std::uint8_t> Bytes() const { return {bytes_.data(), size_}; }

 private:
  std::array<std::uint8_t, N> bytes_{};
  std::size_t size_ = 0;
};

}  // namespace tessaly
