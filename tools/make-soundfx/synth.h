// Waveform synthesis for the effects module: oscillators with pitch glides and envelopes,
// noise, a resonant filter, mixing and conversion to 16-bit sample data.
#pragma once

#include <cstdint>
#include <vector>

namespace tessaly::synth {

inline constexpr int kRate = 22050;  // sample rate of every synthesised sound

using Wave = std::vector<float>;

enum class Shape { Sine, Square, Pulse, Saw, Triangle, Noise, SteppedNoise };

// One voice of a sound. The pitch glides exponentially from `startHz` to `endHz`; the
// level rises over `attack`, then falls by `decay` (a time constant; 0 holds it), and the
// last few milliseconds fade to nothing so the sound never ends in a click.
struct Voice {
  Shape shape = Shape::Square;
  double startHz = 440;
  double endHz = 440;
  double seconds = 0.1;
  double delay = 0;  // seconds of silence before the voice starts
  double level = 1;
  double attack = 0.002;
  double decay = 0;
  double vibratoHz = 0;
  double vibratoSemitones = 0;
  double duty = 0.25;  // pulse width of Shape::Pulse, whose average is always 0
};

// The voices mixed, as long as the longest one.
Wave Mix(const std::vector<Voice>& voices);

// A two-pole resonant band-pass over the wave (q about 1 is broad, 10 rings).
void BandPass(Wave& wave, double centreHz, double q);
void LowPass(Wave& wave, double cutoffHz);
void HighPass(Wave& wave, double cutoffHz);

// Scales the wave so its peak is `peak` (of full scale 1).
void Normalise(Wave& wave, double peak);

std::vector<std::int16_t> ToPcm16(const Wave& wave);

// One period of a band-limited square wave, `length` samples long, with no harmonic above
// `topHarmonic` (nor above what the length can hold).
Wave SquarePeriod(int length, int topHarmonic);

}  // namespace tessaly::synth
