// A small Impulse Tracker module writer: header, orders, 16-bit samples and packed patterns.
// Sample mode only (no instruments), which is all the effects module needs.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace tessaly::it {

inline constexpr std::uint8_t kNoteCut = 254;
inline constexpr int kMaxChannels = 64;

// Effect letters as the format numbers them (A = 1).
inline constexpr std::uint8_t kJumpToOrder = 'B' - 'A' + 1;
inline constexpr std::uint8_t kBreakToRow = 'C' - 'A' + 1;

struct Sample {
  std::string name;
  std::vector<std::int16_t> data;
  std::uint32_t c5Speed = 22050;  // playback rate of note C-5
  std::uint8_t volume = 64;       // default volume, 0..64
  bool loop = false;              // loops over the whole sample
};

inline constexpr int kNoNote = -1;

// One cell of a pattern; empty fields are left out of the packed data.
struct Cell {
  int note = kNoNote;        // 0..119 is C-0..B-9 (60 is C-5), or kNoteCut
  std::uint8_t sample = 0;   // 1-based; 0 for none
  std::uint8_t command = 0;  // 0 for none
  std::uint8_t param = 0;
};

struct Pattern {
  int rows = 32;
  int channels = 1;
  std::vector<Cell> cells;  // rows x channels, row by row

  Pattern(int rowCount, int channelCount)
      : rows(rowCount), channels(channelCount), cells(rowCount * channelCount) {}
  Cell& at(int row, int channel) { return cells[row * channels + channel]; }
  const Cell& at(int row, int channel) const { return cells[row * channels + channel]; }
};

struct Module {
  std::string name;
  int channels = 1;
  std::uint8_t speed = 6;    // ticks per row
  std::uint8_t tempo = 125;  // beats per minute
  std::uint8_t globalVolume = 128;
  std::uint8_t mixVolume = 48;
  std::vector<std::uint8_t> orders;  // pattern numbers, one per order position
  std::vector<Sample> samples;
  std::vector<Pattern> patterns;
};

// The bytes of an .it file.
std::vector<std::uint8_t> Write(const Module& module);

}  // namespace tessaly::it
