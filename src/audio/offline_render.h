// Renders a run's sounds without a device: each order position started at its time,
// through the same player the sound device uses.
#pragma once

#include <string>
#include <vector>

#include "audio/module_player.h"

namespace tessaly::audio {

struct TimedPosition {
  double seconds = 0;
  int order = 0;
};

// `seconds` of interleaved stereo at kSampleRate; positions must be in time order.
std::vector<float> RenderTimeline(ModulePlayer& player, const std::vector<TimedPosition>& played,
                                  double seconds);

// Writes interleaved stereo as a 16-bit PCM WAV file at kSampleRate; false when it fails.
bool WriteWav(const std::string& path, const std::vector<float>& stereo);

}  // namespace tessaly::audio
