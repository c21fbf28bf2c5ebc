// The 64-bit FNV-1a hash by which recordings and state files know a world's bytes.
#pragma once

#include <cstddef>
#include <cstdint>

namespace tessaly {

inline std::uint64_t HashOfWorldBytes(const std::uint8_t* bytes, std::size_t size) {
  std::uint64_t hash = 0xcbf29ce484222325u;
  for (std::size_t i = 0; i < size; ++i) {
    hash ^= bytes[i];
    hash *= 0x100000001b3u;
  }
  return hash;
}

}  // namespace tessaly
