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
#include "state/game_state.h"

namespace tessaly {

// The newest version written and read. A recording that needs nothing of version 2 is
// written as version 1, so older readers still play it.
constexpr int kReplayVersion = 2;

struct Recording {
  std::string world;  // the path of the world, or of the saved game when restored
  std::uint64_t worldHash = 0;
  bool restored = false;
  std::uint64_t seed = 1;
  // The one-time hints already shown when the recording began: a later world of a run of
  // the program does not show them again.
  HintFlags hints;
  std::vector<KeyStep> steps;

  // Adds ticks with `keys` held, joined to the last step when it holds the same keys; the
  // keys of `again` are pressed anew as the ticks start.
  void AddHold(const std::vector<int>& keys, long ticks, const std::vector<int>& again = {});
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
