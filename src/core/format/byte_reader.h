// Little-endian reading from a byte buffer that never reads past its end: bytes beyond
// the end read as zero and mark the reader short, as a short file read does.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

namespace tessaly {

class ByteReader {
 public:
  explicit ByteReader(std::span<const std::uint8_t> bytes, std::size_t position = 0)
      : bytes_(bytes), position_(position) {}

  std::uint8_t U8() {
    if (position_ >= bytes_.size()) {
      short_ = true;
      return 0;
    }
    return bytes_[position_++];
  }
  std::int16_t I16() {
    const unsigned low = U8();
    const unsigned high = U8();
    return static_cast<std::int16_t>(low | (high << 8));
  }
  std::int32_t I32() {
    const std::uint32_t low = static_cast<std::uint16_t>(I16());
    const std::uint32_t high = static_cast<std::uint16_t>(I16());
    return static_cast<std::int32_t>(low | (high << 16));
  }
  // `count` bytes as characters; those beyond the end read as zero, as single bytes do,
  // so a field cut by the end keeps its width and is written back as it was read.
  std::string Text(std::size_t count) {
    std::string text;
    TextInto(text, count);
    return text;
  }
  // As Text, into `text`, whose buffer is reused.
  void TextInto(std::string& text, std::size_t count) {
    const std::size_t available = Remaining();
    const std::size_t n = count < available ? count : available;
    text.assign(count, '\0');
    if (n > 0) text.replace(0, n, reinterpret_cast<const char*>(bytes_.data() + position_), n);
    position_ += n;
    if (n < count) short_ = true;
  }
  // The next `count` bytes when that many remain, else null; the caller moves on by Skip.
  const std::uint8_t* Peek(std::size_t count) const {
    return count <= Remaining() ? bytes_.data() + position_ : nullptr;
  }
  void Skip(std::size_t count) {
    if (count > Remaining()) {
      position_ = bytes_.size();
      short_ = true;
      return;
    }
    position_ += count;
  }
  // Moves on as a file seek does: going past the end is no short read yet, the next
  // read is.
  void Seek(std::size_t count) { position_ += count; }

  // A read came up short: the end of the buffer was hit.
  bool Short() const { return short_; }
  std::size_t Position() const { return position_; }
  std::size_t Remaining() const {
    return position_ < bytes_.size() ? bytes_.size() - position_ : 0;
  }

 private:
  std::span<const std::uint8_t> bytes_;
  std::size_t position_;
  bool short_ = false;
};

}  // namespace tessaly
