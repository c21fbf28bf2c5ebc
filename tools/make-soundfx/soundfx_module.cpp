#include "soundfx_module.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "sound_designs.h"

namespace tessaly {

namespace {

// Ten milliseconds a row: one tick a row at 250 beats a minute.
constexpr std::uint8_t kSpeed = 1;
constexpr std::uint8_t kTempo = 250;
constexpr double kRowSeconds = 2.5 * kSpeed / kTempo;
constexpr int kMinRows = 32;
constexpr int kChannels = 2;  // the sound, and a second column for the row of a jump

// A tone period of 64 samples, so that C-5 (note code 25) sounds at middle C.
constexpr int kTonePeriod = 64;
constexpr double kMiddleC = 261.6255653;
// One tone sample an octave of codes, each with only the harmonics that stay below
// 20 kHz at the top of its octave, so high notes do not alias.
constexpr int kToneOctaves = kLastTone / 12 + 1;
constexpr double kHighestHarmonicHz = 20000;
constexpr std::uint8_t kToneVolume = 24;
constexpr std::uint8_t kSoundVolume = 56;

constexpr int kItMiddleC = 60;  // note C-5
// Note code 25 is middle C, so code c is note 35 + c.
constexpr int kCodeToNote = kItMiddleC - 25;

double CodeHz(int code) {
  return kMiddleC * std::pow(2.0, (code - 25) / 12.0);
}

it::Sample ToneSample(int octave) {
  const int topCode = std::min(kLastTone, 12 * octave + 11);
  const int topHarmonic = static_cast<int>(kHighestHarmonicHz / CodeHz(topCode));
  synth::Wave period = synth::SquarePeriod(kTonePeriod, topHarmonic);
  synth::Normalise(period, 0.9);
  it::Sample s;
  s.name = "square " + std::to_string(octave);
  s.data = synth::ToPcm16(period);
  s.c5Speed = static_cast<std::uint32_t>(std::lround(kMiddleC * kTonePeriod));
  s.volume = kToneVolume;
  s.loop = true;
  return s;
}

it::Sample SoundSample(Design design) {
  synth::Normalise(design.wave, 0.9);
  it::Sample s;
  s.name = design.name;
  s.data = synth::ToPcm16(design.wave);
  s.c5Speed = synth::kRate;
  s.volume = kSoundVolume;
  return s;
}

// Jumps to row `row` of order position `order` from the last row of the pattern.
void JumpAtEnd(it::Pattern& p, int order, int row) {
  it::Cell& jump = p.at(p.rows - 1, 0);
  jump.command = it::kJumpToOrder;
  jump.param = static_cast<std::uint8_t>(order);
  it::Cell& toRow = p.at(p.rows - 1, 1);
  toRow.command = it::kBreakToRow;
  toRow.param = static_cast<std::uint8_t>(row);
}

// A held tone: the note at row 0, then the pattern loops on itself from row 1, so the
// note is never struck again.
it::Pattern TonePattern(int code) {
  it::Pattern p(kMinRows, kChannels);
  p.at(0, 0) = {.note = kCodeToNote + code, .sample = static_cast<std::uint8_t>(1 + code / 12)};
  JumpAtEnd(p, code, 1);
  return p;
}

// A sound that ends by itself: struck at row 0, cut when its sample is over, then on to
// the silent position.
it::Pattern OneShotPattern(int sample, std::size_t frames) {
  const double seconds = static_cast<double>(frames) / synth::kRate;
  const int rows = std::max(kMinRows, static_cast<int>(std::ceil(seconds / kRowSeconds)) + 2);
  it::Pattern p(rows, kChannels);
  p.at(0, 0) = {.note = kItMiddleC, .sample = static_cast<std::uint8_t>(sample)};
  p.at(rows - 1, 0).note = it::kNoteCut;
  JumpAtEnd(p, kSilence, 0);
  return p;
}

// Silence: cut whatever the channel plays, then hold without striking anything.
it::Pattern SilencePattern() {
  it::Pattern p(kMinRows, kChannels);
  p.at(0, 0).note = it::kNoteCut;
  JumpAtEnd(p, kSilence, 1);
  return p;
}

}  // namespace

it::Module BuildSoundModule() {
  it::Module m;
  m.name = "Tessaly sound effects";
  m.channels = kChannels;
  m.speed = kSpeed;
  m.tempo = kTempo;
  m.mixVolume = 128;
  for (int octave = 0; octave < kToneOctaves; ++octave) m.samples.push_back(ToneSample(octave));
  for (int code = 0; code <= kLastTone; ++code) m.patterns.push_back(TonePattern(code));
  for (int code = kFirstDrum; code < kSilence; ++code) {
    m.samples.push_back(SoundSample(code < kFirstEffect ? DrumDesign(code) : EffectDesign(code)));
    const int sample = static_cast<int>(m.samples.size());
    m.patterns.push_back(OneShotPattern(sample, m.samples.back().data.size()));
  }
  m.patterns.push_back(SilencePattern());
  for (int order = 0; order < kPositions; ++order)
    m.orders.push_back(static_cast<std::uint8_t>(order));
  return m;
}

}  // namespace tessaly
