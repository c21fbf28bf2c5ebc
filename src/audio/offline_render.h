// Renders a run's sounds without a device: each order position started at its time,
// through the same player the sound device uses.
#pragma once

#include <cstddef>
#include <functional>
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

// Renders straight into a 16-bit PCM stereo WAV file, so a long run needs little memory;
// false when the file cannot be written.
bool WriteTimelineWav(const std::string& path, ModulePlayer& player,
                      const std::vector<TimedPosition>& played, double seconds);

}  // namespace tessaly::audio
