// A recording of one game: what decides it (the world's bytes, the seed) and, tick by tick,
// the keys held, the cheats typed and the file dialogs' answers. Its text is a short header
// and then key-script lines, so a recording can be read and edited by hand.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "format/result.h"
#include "headless/key_script.h"
#include "state/game_state.h"

namespace tessaly {

// The newest version written and read. A recording is written in the oldest version that
// holds it, so older readers still play it: version 3 only for a game begun from a state.
constexpr int kReplayVersion = 3;

// The most bytes a recording may hold, as for a key script: a new step every tick of ten
// hours of play (650,000 ticks, some ten bytes a line) takes a tenth of it.
inline constexpr std::size_t kMostRecordingBytes = kMostKeyScriptBytes;
// The world file a recording names is hashed whole, up to five times what the boards of a
// world can fill: a larger file is no world anyone made.
inline constexpr std::size_t kMostRecordedWorldBytes = std::size_t{16} << 20;

struct Recording {
  std::string world;  // the path of the world, or of the saved game when restored
  std::uint64_t worldHash = 0;
  bool restored = false;
  std::uint64_t seed = 1;
  // The one-time hints already shown when the recording began: a later world of a run of
  // the program does not show them again.
  HintFlags hints;
  // The bytes of the state file the game began from once the world was loaded (a state
  // loaded); empty for a game begun on the world itself.
  std::vector<std::uint8_t> state;
  KeySteps steps;

  // Adds ticks with `keys` held, joined to the last step when it holds the same keys and
  // neither presses a key anew; the keys of `again` are pressed anew as the ticks start. A
  // step longer than a line can say goes on in the next.
  void AddHold(const std::vector<int>& keys, long ticks, const std::vector<int>& again = {});
  void AddText(KeyStep::Kind kind, const std::string& text);
  // Forgets the last `ticks` ticks, rewound: the steps that came after the tick now last
  // go with them.
  void CutTicks(long ticks);
  std::int64_t Ticks() const { return steps.Ticks(); }
};

// The recording, or why it cannot be played ("line N: reason").
using RecordingRead = Result<Recording>;

// The 64-bit FNV-1a hash of a file's bytes.
std::uint64_t HashOfBytes(std::string_view bytes);
std::string RecordingText(const Recording& recording);
RecordingRead ReadRecording(std::string_view text);

}  // namespace tessaly
