// Renders a run's sounds without a device: each order position started at its time,
// through the same player the sound device uses.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "audio/module_player.h"

namespace tessaly::audio {

struct TimedPosition {
  double seconds = 0;
  int order = 0;
};

// Receives interleaved stereo frames in order, a block at a time.
using FrameSink = std::function<void(const float* stereo, std::size_t frames)>;

// `seconds` of sound at kSampleRate, handed to `sink` block by block; positions must be
// in time order.
void RenderTimeline(ModulePlayer& player, const std::vector<TimedPosition>& played, double seconds,
                    const FrameSink& sink);
// The same, kept in memory.
std::vector<float> RenderTimeline(ModulePlayer& player, const std::vector<TimedPosition>& played,
                                  double seconds);

// The most frames a 16-bit stereo WAV file can hold (about 6 hours 45 minutes): the sizes in
// its header are 32-bit counts of bytes.
inline constexpr std::uint64_t kWavFrameLimit = (0xFFFFFFFFull - 36) / 4;

// A 16-bit PCM stereo WAV file of the timeline, made in memory (10 MB a minute) so that it
// takes its name only once it is whole; nothing when the sound is longer than `frameLimit`
// frames, so that no file claims a length it does not hold.
std::optional<std::vector<std::uint8_t>> TimelineWav(ModulePlayer& player,
                                                     const std::vector<TimedPosition>& played,
                                                     double seconds,
                                                     std::uint64_t frameLimit = kWavFrameLimit);

}  // namespace tessaly::audio
