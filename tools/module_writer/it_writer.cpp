#include "module_writer/it_writer.h"

#include <algorithm>
#include <array>
#include <cassert>

namespace tessaly::it {

namespace {

constexpr std::size_t kHeaderSize = 0xC0;
constexpr std::size_t kSampleHeaderSize = 0x50;
constexpr std::uint16_t kTrackerVersion = 0x0214;

// Field flags of the packed pattern format.
constexpr std::uint8_t kHasNote = 1, kHasSample = 2, kHasCommand = 8;
constexpr std::uint8_t kNewMask = 0x80;

class Bytes {
 public:
  explicit Bytes(std::vector<std::uint8_t>& out) : out_(out) {}
  void u8(unsigned v) { out_.push_back(static_cast<std::uint8_t>(v)); }
  void u16(unsigned v) {
    u8(v & 0xFF);
    u8((v >> 8) & 0xFF);
  }
  void u32(std::uint32_t v) {
    u16(v & 0xFFFF);
    u16(v >> 16);
  }
  void tag(const char (&four)[5]) {
    for (int i = 0; i < 4; ++i) u8(static_cast<unsigned char>(four[i]));
  }
  // A fixed-width text field, cut to leave room for the terminating zero.
  void text(const std::string& s, std::size_t width) {
    const std::size_t n = std::min(s.size(), width - 1);
    for (std::size_t i = 0; i < width; ++i) u8(i < n ? static_cast<unsigned char>(s[i]) : 0);
  }
  void patch32(std::size_t at, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) out_[at + i] = static_cast<std::uint8_t>(v >> (8 * i));
  }
  std::size_t size() const { return out_.size(); }

 private:
  std::vector<std::uint8_t>& out_;
};

void WriteHeader(Bytes& b, const Module& m) {
  b.tag("IMPM");
  b.text(m.name, 26);
  b.u8(4);   // rows per beat, for trackers that show it
  b.u8(16);  // rows per measure
  b.u16(static_cast<unsigned>(m.orders.size()));
  b.u16(0);  // no instruments
  b.u16(static_cast<unsigned>(m.samples.size()));
  b.u16(static_cast<unsigned>(m.patterns.size()));
  b.u16(kTrackerVersion);
  b.u16(kTrackerVersion);
  b.u16(1 | 8);  // stereo, linear slides
  b.u16(0);
  b.u8(m.globalVolume);
  b.u8(m.mixVolume);
  b.u8(m.speed);
  b.u8(m.tempo);
  b.u8(128);  // stereo separation
  b.u8(0);    // pitch wheel depth
  b.u16(0);   // no message
  b.u32(0);
  b.u32(0);
  for (int c = 0; c < kMaxChannels; ++c) b.u8(c < m.channels ? 32 : 32 | 128);  // centre; off
  for (int c = 0; c < kMaxChannels; ++c) b.u8(64);
}

void WriteSampleHeader(Bytes& b, const Sample& s, std::uint32_t dataOffset) {
  const auto length = static_cast<std::uint32_t>(s.data.size());
  b.tag("IMPS");
  b.text("", 12);
  b.u8(0);
  b.u8(64);                         // global volume
  b.u8(1 | 2 | (s.loop ? 16 : 0));  // present, 16-bit, looped
  b.u8(s.volume);
  b.text(s.name, 26);
  b.u8(1);  // signed samples
  b.u8(32);
  b.u32(length);
  b.u32(0);
  b.u32(s.loop ? length : 0);
  b.u32(s.c5Speed);
  b.u32(0);
  b.u32(0);
  b.u32(dataOffset);
  b.u32(0);  // no vibrato
}

std::uint8_t MaskOf(const Cell& cell) {
  std::uint8_t mask = 0;
  if (cell.note != kNoNote) mask |= kHasNote;
  if (cell.sample != 0) mask |= kHasSample;
  if (cell.command != 0) mask |= kHasCommand;
  return mask;
}

// Rows of (channel, mask, fields) groups, each row closed by a zero; a channel whose mask
// repeats its previous one leaves the mask out.
std::vector<std::uint8_t> PackPattern(const Pattern& p) {
  std::vector<std::uint8_t> packed;
  Bytes b(packed);
  std::array<int, kMaxChannels> lastMask;
  lastMask.fill(-1);
  for (int row = 0; row < p.rows; ++row) {
    for (int c = 0; c < p.channels; ++c) {
      const Cell& cell = p.at(row, c);
      const std::uint8_t mask = MaskOf(cell);
      if (mask == 0) continue;
      if (mask == lastMask[c]) {
        b.u8(c + 1);
      } else {
        b.u8((c + 1) | kNewMask);
        b.u8(mask);
        lastMask[c] = mask;
      }
      if (mask & kHasNote) b.u8(static_cast<unsigned>(cell.note));
      if (mask & kHasSample) b.u8(cell.sample);
      if (mask & kHasCommand) {
        b.u8(cell.command);
        b.u8(cell.param);
      }
    }
    b.u8(0);
  }
  return packed;
}

}  // namespace

std::vector<std::uint8_t> Write(const Module& m) {
  assert(m.channels >= 1 && m.channels <= kMaxChannels);
  std::vector<std::uint8_t> out;
  Bytes b(out);
  WriteHeader(b, m);
  assert(b.size() == kHeaderSize);
  for (std::uint8_t order : m.orders) b.u8(order);

  const std::size_t sampleTable = b.size();
  for (std::size_t i = 0; i < m.samples.size(); ++i) b.u32(0);
  const std::size_t patternTable = b.size();
  for (std::size_t i = 0; i < m.patterns.size(); ++i) b.u32(0);

  // Sample headers, then patterns, then the sample data the headers point at.
  const std::size_t headers = b.size();
  const std::size_t patterns = headers + m.samples.size() * kSampleHeaderSize;
  std::vector<std::vector<std::uint8_t>> packed;
  std::size_t dataStart = patterns;
  for (const Pattern& p : m.patterns) {
    assert(p.rows >= 1 && p.rows <= 200 && p.channels <= m.channels);
    packed.push_back(PackPattern(p));
    dataStart += 8 + packed.back().size();
  }

  std::size_t data = dataStart;
  for (std::size_t i = 0; i < m.samples.size(); ++i) {
    b.patch32(sampleTable + 4 * i, static_cast<std::uint32_t>(b.size()));
    WriteSampleHeader(b, m.samples[i], static_cast<std::uint32_t>(data));
    data += 2 * m.samples[i].data.size();
  }
  for (std::size_t i = 0; i < m.patterns.size(); ++i) {
    b.patch32(patternTable + 4 * i, static_cast<std::uint32_t>(b.size()));
    b.u16(static_cast<unsigned>(packed[i].size()));
    b.u16(static_cast<unsigned>(m.patterns[i].rows));
    b.u32(0);
    out.insert(out.end(), packed[i].begin(), packed[i].end());
  }
  assert(b.size() == dataStart);
  for (const Sample& s : m.samples)
    for (std::int16_t v : s.data) b.u16(static_cast<std::uint16_t>(v));
  return out;
}

}  // namespace tessaly::it
