// A creature's own element, kept in the spare bytes of its record by this program's writer.
// Where creatures share a tile, the tile shows only the top one's element and the order of
// the stack is not in the file; the mark lets each come back as what it was.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>

namespace tessaly {

// Where the mark starts within the 33-byte creature record, and its length: the element,
// its complement and the element crossed with a fixed pattern. A spare area filled with one
// byte value (blanks, zeros) never holds a mark, since no byte equals its complement.
inline constexpr std::size_t kElementMarkOffset = 25;
inline constexpr std::size_t kElementMarkSize = 3;
inline constexpr std::uint8_t kElementMarkPattern = 0xA5;

struct ElementMark {
  std::uint8_t bytes[kElementMarkSize];
};

inline ElementMark MarkOfElement(std::uint8_t element) {
  return {{element, static_cast<std::uint8_t>(~element),
           static_cast<std::uint8_t>(element ^ kElementMarkPattern)}};
}

// The element the mark at `spare` holds, or nothing when the bytes are no mark (a file of
// another writer, or an older one of ours).
[[nodiscard]] inline std::optional<std::uint8_t> MarkedElement(const std::uint8_t* spare) {
  const ElementMark mark = MarkOfElement(spare[0]);
  for (std::size_t i = 1; i < kElementMarkSize; ++i)
    if (spare[i] != mark.bytes[i]) return std::nullopt;
  return spare[0];
}

}  // namespace tessaly
