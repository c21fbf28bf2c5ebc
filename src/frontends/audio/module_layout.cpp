#include "audio/module_layout.h"

#include <cstdint>
#include <cstring>

namespace tessaly::audio {

namespace {

constexpr std::size_t kHeaderSize = 0xC0;
constexpr std::size_t kPatternHeaderSize = 8;
constexpr std::size_t kSampleHeaderSize = 0x50;
// Order list entries that name no pattern: a position to skip, and the end of the song.
constexpr unsigned kSkipPosition = 254, kEndOfSong = 255;

// Sample header flags.
constexpr unsigned kHasData = 1, kSixteenBit = 2, kStereo = 4, kCompressed = 8;

class Bytes {
 public:
  explicit Bytes(const std::vector<char>& bytes) : bytes_(bytes) {}
  std::uint64_t size() const { return bytes_.size(); }
  // Whether `length` bytes from `at` lie inside the file.
  bool Holds(std::uint64_t at, std::uint64_t length) const {
    return at <= size() && length <= size() - at;
  }
  unsigned u8(std::uint64_t at) const { return static_cast<unsigned char>(bytes_[at]); }
  unsigned u16(std::uint64_t at) const { return u8(at) | u8(at + 1) << 8; }
  std::uint32_t u32(std::uint64_t at) const {
    return static_cast<std::uint32_t>(u16(at)) | static_cast<std::uint32_t>(u16(at + 2)) << 16;
  }

 private:
  const std::vector<char>& bytes_;
};

struct Counts {
  unsigned orders, instruments, samples, patterns;
};

bool OrdersNamePatterns(const Bytes& b, const Counts& n, int positions) {
  if (static_cast<int>(n.orders) < positions) return false;
  for (unsigned i = 0; i < n.orders; ++i) {
    const unsigned pattern = b.u8(kHeaderSize + i);
    const bool marker = pattern == kSkipPosition || pattern == kEndOfSong;
    // The positions the game plays must each start a pattern; later ones may be markers.
    if (marker && static_cast<int>(i) >= positions) continue;
    if (pattern >= n.patterns) return false;
  }
  return true;
}

// A pattern at offset 0 is an empty one the file does not store.
bool PatternLiesInside(const Bytes& b, std::uint32_t at) {
  if (at == 0) return true;
  return b.Holds(at, kPatternHeaderSize) && b.Holds(at + kPatternHeaderSize, b.u16(at));
}

bool SampleLiesInside(const Bytes& b, std::uint32_t at) {
  if (!b.Holds(at, kSampleHeaderSize)) return false;
  const unsigned flags = b.u8(at + 0x12);
  if (!(flags & kHasData)) return true;
  const std::uint64_t data = b.u32(at + 0x48);
  // The header does not give the size of compressed data; it must at least start inside.
  if (flags & kCompressed) return b.Holds(data, 1);
  const std::uint64_t frameBytes = (flags & kSixteenBit ? 2 : 1) * (flags & kStereo ? 2 : 1);
  return b.Holds(data, b.u32(at + 0x30) * frameBytes);
}

}  // namespace

bool ModuleLiesInsideItsFile(const std::vector<char>& bytes, int positions) {
  const Bytes b(bytes);
  if (!b.Holds(0, kHeaderSize) || std::memcmp(bytes.data(), "IMPM", 4) != 0) return false;
  const Counts n{b.u16(0x20), b.u16(0x22), b.u16(0x24), b.u16(0x26)};
  const std::uint64_t sampleTable = kHeaderSize + n.orders + 4ull * n.instruments;
  const std::uint64_t patternTable = sampleTable + 4ull * n.samples;
  if (!b.Holds(kHeaderSize, patternTable + 4ull * n.patterns - kHeaderSize)) return false;
  if (!OrdersNamePatterns(b, n, positions)) return false;
  for (unsigned i = 0; i < n.samples; ++i)
    if (!SampleLiesInside(b, b.u32(sampleTable + 4ull * i))) return false;
  for (unsigned i = 0; i < n.patterns; ++i)
    if (!PatternLiesInside(b, b.u32(patternTable + 4ull * i))) return false;
  return true;
}

}  // namespace tessaly::audio
