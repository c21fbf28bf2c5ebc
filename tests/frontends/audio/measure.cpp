/*
 * Turns module positions into left-channel samples and reduces a time window of them to one
 * number; the measuring functions share At for turning seconds into indices, so all windows are
 * half-open.
 */
#include "frontends/audio/measure.h"

#include <algorithm>
#include <cmath>

#include "audio/error_codes.h"
#include "support/test_paths.h"

namespace tessaly::testing {

namespace {

// Clamped to the length, so a window past the end shrinks or becomes empty instead of reading
// outside.
std::size_t At(const std::vector<float>& mono, double seconds) {
  return std::min(mono.size(), static_cast<std::size_t>(seconds * audio::kSampleRate));
}

}  // namespace

std::filesystem::path EffectsModulePath() {
  return BinaryDir() / "soundfx.it";
}

std::vector<float> LeftChannel(const std::vector<float>& stereo) {
  std::vector<float> mono(stereo.size() / 2);
  for (std::size_t i = 0; i < mono.size(); ++i) mono[i] = stereo[2 * i];
  return mono;
}

std::vector<float> RenderPosition(int order, double seconds) {
  audio::ModulePlayer player;
  // A failed load gives no samples, which Peak and Rms measure as 0, just like silence.
  if (player.Load(EffectsModulePath().string()) != audio::kOk) return {};
  return LeftChannel(audio::RenderTimeline(player, {{0, order}}, seconds));
}

double Peak(const std::vector<float>& mono, double from, double to) {
  float peak = 0;
  for (std::size_t i = At(mono, from); i < At(mono, to); ++i)
    peak = std::max(peak, std::abs(mono[i]));
  return peak;
}

double Rms(const std::vector<float>& mono, double from, double to) {
  const std::size_t begin = At(mono, from), end = At(mono, to);
  if (end <= begin) return 0;
  double sum = 0;
  for (std::size_t i = begin; i < end; ++i) sum += static_cast<double>(mono[i]) * mono[i];
  return std::sqrt(sum / static_cast<double>(end - begin));
}

double MeasuredFrequency(const std::vector<float>& mono, double from, double to) {
  std::vector<double> crossings;
  for (std::size_t i = At(mono, from) + 1; i < At(mono, to); ++i) {
    const double a = mono[i - 1], b = mono[i];
    // The strict and non-strict tests count a zero sample once and keep b - a positive. From -0.25
    // to 0.75 the crossing lies 0.25 samples after i - 1.
    if (a < 0 && b >= 0) crossings.push_back(static_cast<double>(i - 1) + (-a) / (b - a));
  }
  if (crossings.size() < 2) return 0;
  const double seconds = (crossings.back() - crossings.front()) / audio::kSampleRate;
  // Crossings bound the periods: 5 crossings over 0.01 seconds are 4 periods, 400 Hz.
  return static_cast<double>(crossings.size() - 1) / seconds;
}

}  // namespace tessaly::testing
