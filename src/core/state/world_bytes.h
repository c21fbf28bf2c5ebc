// The bytes of the open world file, held whole and never changed once read: boards not yet
// decoded and every return to the title are decoded from them. Copies of a game share one
// buffer, so copying a game's state costs nothing for its file.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

namespace tessaly {

class WorldBytes {
 public:
  WorldBytes() = default;
  // Reading a new file puts new bytes in place; those already shared stay as they were.
  WorldBytes& operator=(std::vector<std::uint8_t>&& bytes) {
    bytes_ = std::make_shared<const std::vector<std::uint8_t>>(std::move(bytes));
    return *this;
  }
  void clear() { bytes_.reset(); }

  // Read as a standard container is, so a span views it.
  const std::uint8_t* data() const { return bytes_ ? bytes_->data() : nullptr; }
  std::size_t size() const { return bytes_ ? bytes_->size() : 0; }
  bool empty() const { return size() == 0; }
  const std::uint8_t* begin() const { return data(); }
  const std::uint8_t* end() const { return data() + size(); }

  // The same bytes, shared or not.
  bool operator==(const WorldBytes& other) const {
    return bytes_ == other.bytes_ ||
           (size() == other.size() && std::equal(begin(), end(), other.begin()));
  }

 private:
  std::shared_ptr<const std::vector<std::uint8_t>> bytes_;
};

}  // namespace tessaly
