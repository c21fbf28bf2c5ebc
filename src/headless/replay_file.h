// A recording of one game: what decides it (the world's bytes, the seed) and, tick by tick,
// the keys held, the cheats typed and the file dialogs' answers. Its text is a short header
// and then key-script lines, so a recording can be read and edited by hand.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "headless/key_script.h"

namespace tessaly {

constexpr int kReplayVersion = 1;

struct Recording {
  std::string world;  // the path of the world, or of the saved game when restored
  std::uint64_t worldHash = 0;
  bool restored = false;
  std::uint64_t seed = 1;
  std::vector<KeyStep> steps;

  // Adds ticks with `keys` held, joined to the last step when it holds the same keys.
  void AddHold(const std::vector<int>& keys, long ticks);
  void AddText(KeyStep::Kind kind, const std::string& text);
  long Ticks() const;
};

struct RecordingRead {
  std::optional<Recording> recording;
  std::string error;  // "line N: reason" when `recording` is empty
};

// The 64-bit FNV-1a hash of a file's bytes.
std::uint64_t HashOfBytes(std::string_view bytes);
std::string RecordingText(const Recording& recording);
RecordingRead ReadRecording(std::string_view text);

}  // namespace tessaly
