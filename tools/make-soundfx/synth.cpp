#include "synth.h"

#include <algorithm>
#include <cmath>

namespace tessaly::synth {

namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr double kFadeSeconds = 0.004;

// A fixed-seed generator, so the module comes out byte for byte the same on every build.
class Noise {
 public:
  float next() {
    state_ = state_ * 1664525u + 1013904223u;
    return static_cast<float>(static_cast<std::int32_t>(state_)) / 2147483648.0f;
  }

 private:
  std::uint32_t state_ = 0x1234567u;
};

double Oscillator(const Voice& v, double phase, double& held, double& lastPhase, Noise& noise) {
  const double p = phase - std::floor(phase);
  switch (v.shape) {
    case Shape::Sine:
      return std::sin(2 * kPi * p);
    case Shape::Square:
      return p < 0.5 ? 1 : -1;
    case Shape::Pulse: {
      // Centred on zero, so that a narrow pulse carries no offset that thumps where the
      // sound starts and ends; scaled to reach 1 like the other shapes.
      const double offset = 1 - 2 * v.duty;
      return ((p < v.duty ? 1 : -1) + offset) / (1 + std::abs(offset));
    }
    case Shape::Saw:
      return 2 * p - 1;
    case Shape::Triangle:
      return p < 0.5 ? 4 * p - 1 : 3 - 4 * p;
    case Shape::Noise:
      return noise.next();
    case Shape::SteppedNoise:
      // A new random level every period: noise whose roughness follows the pitch.
      if (std::floor(phase) != std::floor(lastPhase)) held = noise.next();
      lastPhase = phase;
      return held;
  }
  return 0;
}

double Envelope(const Voice& v, double t) {
  double level = v.attack > 0 && t < v.attack ? t / v.attack : 1;
  if (v.decay > 0) level *= std::exp(-t / v.decay);
  const double left = v.seconds - t;
  if (left < kFadeSeconds) level *= std::max(0.0, left / kFadeSeconds);
  return level;
}

void AddVoice(Wave& out, const Voice& v, Noise& noise) {
  const int start = static_cast<int>(v.delay * kRate);
  const int length = static_cast<int>(v.seconds * kRate);
  const double ratio = v.endHz / v.startHz;
  double phase = 0, held = 0, lastPhase = -1;
  for (int i = 0; i < length; ++i) {
    const double t = static_cast<double>(i) / kRate;
    double hz = v.startHz * std::pow(ratio, t / v.seconds);
    if (v.vibratoHz > 0)
      hz *= std::pow(2.0, v.vibratoSemitones * std::sin(2 * kPi * v.vibratoHz * t) / 12);
    out[start + i] +=
        static_cast<float>(v.level * Envelope(v, t) * Oscillator(v, phase, held, lastPhase, noise));
    phase += hz / kRate;
  }
}

}  // namespace

Wave Mix(const std::vector<Voice>& voices) {
  std::size_t length = 0;
  for (const Voice& v : voices)
    length = std::max(length, static_cast<std::size_t>((v.delay + v.seconds) * kRate) + 1);
  Wave out(length, 0.0f);
  Noise noise;
  for (const Voice& v : voices) AddVoice(out, v, noise);
  return out;
}

void BandPass(Wave& wave, double centreHz, double q) {
  // The constant-peak band-pass biquad.
  const double w = 2 * kPi * centreHz / kRate;
  const double alpha = std::sin(w) / (2 * q);
  const double a0 = 1 + alpha;
  const double b0 = alpha / a0, b2 = -alpha / a0;
  const double a1 = -2 * std::cos(w) / a0, a2 = (1 - alpha) / a0;
  double x1 = 0, x2 = 0, y1 = 0, y2 = 0;
  for (float& s : wave) {
    const double x = s;
    const double y = b0 * x + b2 * x2 - a1 * y1 - a2 * y2;
    x2 = x1;
    x1 = x;
    y2 = y1;
    y1 = y;
    s = static_cast<float>(y);
  }
}

void LowPass(Wave& wave, double cutoffHz) {
  const double k = 1 - std::exp(-2 * kPi * cutoffHz / kRate);
  double y = 0;
  for (float& s : wave) {
    y += k * (s - y);
    s = static_cast<float>(y);
  }
}

void HighPass(Wave& wave, double cutoffHz) {
  const double k = 1 - std::exp(-2 * kPi * cutoffHz / kRate);
  double low = 0;
  for (float& s : wave) {
    low += k * (s - low);
    s = static_cast<float>(s - low);
  }
}

void Normalise(Wave& wave, double peak) {
  float top = 0;
  for (float s : wave) top = std::max(top, std::abs(s));
  if (top == 0) return;
  const float scale = static_cast<float>(peak) / top;
  for (float& s : wave) s *= scale;
}

std::vector<std::int16_t> ToPcm16(const Wave& wave) {
  std::vector<std::int16_t> pcm(wave.size());
  for (std::size_t i = 0; i < wave.size(); ++i) {
    const float s = std::clamp(wave[i], -1.0f, 1.0f);
    pcm[i] = static_cast<std::int16_t>(std::lround(s * 32767.0f));
  }
  return pcm;
}

Wave SquarePeriod(int length, int topHarmonic) {
  // Odd harmonics up to the top one, softened (Lanczos sigma) so the edges do not ring.
  const int top = std::min(topHarmonic, length / 2 - 1);
  Wave period(length, 0.0f);
  for (int h = 1; h <= top; h += 2) {
    const double x = kPi * h / (top + 1);
    const double sigma = std::sin(x) / x;
    for (int i = 0; i < length; ++i)
      period[i] += static_cast<float>(4 / kPi * sigma * std::sin(2 * kPi * h * i / length) / h);
  }
  return period;
}

}  // namespace tessaly::synth
