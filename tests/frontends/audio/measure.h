// Renders positions of the effects module without a device and measures the result.
#pragma once

#include <filesystem>
#include <vector>

#include "audio/offline_render.h"

namespace tessaly::testing {

// The effects module the build made.
std::filesystem::path EffectsModulePath();

// One channel of interleaved stereo.
std::vector<float> LeftChannel(const std::vector<float>& stereo);

// `seconds` of position `order` played from the start, left channel.
std::vector<float> RenderPosition(int order, double seconds);

// The level of a stretch of sound, in seconds from its start.
double Peak(const std::vector<float>& mono, double from, double to);
double Rms(const std::vector<float>& mono, double from, double to);

// The fundamental of a steady tone, from its rising zero crossings between two times.
double MeasuredFrequency(const std::vector<float>& mono, double from, double to);

}  // namespace tessaly::testing
