// The game's effects, one for each occasion, none longer than about a second.
#include <cassert>

#include "sound_designs.h"

namespace tessaly {

namespace {

using synth::Mix;
using synth::Shape;
using synth::Voice;
using synth::Wave;

Wave Filtered(Wave w, double centreHz, double q) {
  synth::BandPass(w, centreHz, q);
  return w;
}

Wave HighPassed(Wave w, double cutoffHz) {
  synth::HighPass(w, cutoffHz);
  return w;
}

// A short beep of one pitch.
Wave Blip(Shape shape, double hz, double seconds) {
  return Mix({{.shape = shape,
               .startHz = hz,
               .endHz = hz,
               .seconds = seconds,
               .level = 0.8,
               .decay = seconds}});
}

// A struck bell: a few sine partials that die away.
std::vector<Voice> Bell(double hz, double delay, double seconds, double level) {
  return {{.shape = Shape::Sine,
           .startHz = hz,
           .endHz = hz,
           .seconds = seconds,
           .delay = delay,
           .level = level,
           .decay = seconds / 3},
          {.shape = Shape::Sine,
           .startHz = hz * 2.76,
           .endHz = hz * 2.76,
           .seconds = seconds / 2,
           .delay = delay,
           .level = level * 0.35,
           .decay = seconds / 8},
          {.shape = Shape::Sine,
           .startHz = hz * 4.07,
           .endHz = hz * 4.07,
           .seconds = seconds / 3,
           .delay = delay,
           .level = level * 0.2,
           .decay = seconds / 12}};
}

std::vector<Voice> Join(std::vector<Voice> a, const std::vector<Voice>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

// A key taken: two crisp clicks of metal.
Wave KeyClick() {
  Wave clicks =
      HighPassed(Mix({{.shape = Shape::Noise, .seconds = 0.006, .decay = 0.002},
                      {.shape = Shape::Noise, .seconds = 0.006, .delay = 0.05, .decay = 0.002}}),
                 2500);
  const Wave ring = Mix(Join(Bell(3136, 0, 0.12, 0.25), Bell(3520, 0.05, 0.12, 0.25)));
  for (std::size_t i = 0; i < ring.size() && i < clicks.size(); ++i) clicks[i] += ring[i];
  return clicks;
}

// A door opening: a slow, uneven stick-slip through a wooden resonance.
Wave DoorCreak() {
  return Filtered(Mix({{.shape = Shape::Saw,
                        .startHz = 38,
                        .endHz = 70,
                        .seconds = 0.6,
                        .attack = 0.05,
                        .vibratoHz = 7,
                        .vibratoSemitones = 3},
                       {.shape = Shape::Saw,
                        .startHz = 41,
                        .endHz = 64,
                        .seconds = 0.55,
                        .delay = 0.04,
                        .level = 0.6,
                        .attack = 0.05,
                        .vibratoHz = 5,
                        .vibratoSemitones = 4}}),
                  900, 6);
}

// A gem: a bright two-note chime.
Wave GemChime() {
  return Mix(Join(Bell(1568, 0, 0.45, 0.6), Bell(2349, 0.07, 0.5, 0.6)));
}

Wave Pew(Shape shape, double fromHz, double toHz, double seconds) {
  return Mix({{.shape = shape,
               .startHz = fromHz,
               .endHz = toHz,
               .seconds = seconds,
               .decay = seconds * 0.7}});
}

// Hurt: a rough, low buzz.
Wave HurtBuzz() {
  return Mix({{.shape = Shape::Saw,
               .startHz = 95,
               .endHz = 80,
               .seconds = 0.3,
               .level = 0.7,
               .decay = 0.4},
              {.shape = Shape::Square,
               .startHz = 97,
               .endHz = 81,
               .seconds = 0.3,
               .level = 0.5,
               .decay = 0.4}});
}

// Noise whose roughness follows a glide: crumbling, scraping, rushing.
Wave Rough(double fromHz, double toHz, double seconds, double decay, double attack = 0.002) {
  return Mix({{.shape = Shape::SteppedNoise,
               .startHz = fromHz,
               .endHz = toHz,
               .seconds = seconds,
               .attack = attack,
               .decay = decay}});
}

// The energizer: a long rising sweep with a shimmer.
Wave EnergizerRise() {
  return Mix({{.shape = Shape::Square,
               .startHz = 180,
               .endHz = 1500,
               .seconds = 0.7,
               .level = 0.6,
               .vibratoHz = 12,
               .vibratoSemitones = 0.5},
              {.shape = Shape::Square,
               .startHz = 360,
               .endHz = 3000,
               .seconds = 0.7,
               .level = 0.3,
               .vibratoHz = 12,
               .vibratoSemitones = 0.5}});
}

// The energizer about to run out: a warning warble that sinks.
Wave EnergizerWarning() {
  std::vector<Voice> beeps;
  for (int i = 0; i < 4; ++i) {
    const double hz = i % 2 == 0 ? 988 : 740;
    beeps.push_back({.shape = Shape::Pulse,
                     .startHz = hz,
                     .endHz = hz * 0.9,
                     .seconds = 0.09,
                     .delay = 0.1 * i,
                     .level = 0.7});
  }
  return Mix(beeps);
}

// Death: a long falling sweep that wavers as it goes.
Wave DeathFall() {
  return Mix({{.shape = Shape::Square,
               .startHz = 880,
               .endHz = 55,
               .seconds = 1.0,
               .level = 0.7,
               .decay = 0.8,
               .vibratoHz = 9,
               .vibratoSemitones = 0.8},
              {.shape = Shape::Triangle,
               .startHz = 440,
               .endHz = 28,
               .seconds = 1.0,
               .level = 0.5,
               .decay = 0.8}});
}

Wave Arpeggio(const std::vector<double>& notes, double step, Shape shape) {
  std::vector<Voice> voices;
  for (std::size_t i = 0; i < notes.size(); ++i)
    voices.push_back({.shape = shape,
                      .startHz = notes[i],
                      .endHz = notes[i],
                      .seconds = step * 1.5,
                      .delay = step * static_cast<double>(i),
                      .level = 0.6,
                      .decay = step});
  return Mix(voices);
}

Wave Warble(double fromHz, double toHz, double seconds, double rate) {
  return Mix({{.shape = Shape::Sine,
               .startHz = fromHz,
               .endHz = toHz,
               .seconds = seconds,
               .vibratoHz = rate,
               .vibratoSemitones = 2}});
}

Wave Thud(double fromHz, double toHz, double seconds) {
  return Mix({{.shape = Shape::Triangle,
               .startHz = fromHz,
               .endHz = toHz,
               .seconds = seconds,
               .decay = seconds / 2},
              {.shape = Shape::Noise, .seconds = 0.015, .level = 0.3, .decay = 0.005}});
}

Wave ForestRustle() {
  std::vector<Voice> bursts;
  const double gaps[] = {0, 0.035, 0.06, 0.1, 0.13, 0.18};
  for (double at : gaps)
    bursts.push_back(
        {.shape = Shape::Noise, .seconds = 0.03, .delay = at, .level = 0.7, .decay = 0.012});
  return HighPassed(Mix(bursts), 3000);
}

Wave DoorLocked() {
  return Mix(
      {{.shape = Shape::Square, .startHz = 150, .endHz = 120, .seconds = 0.07, .decay = 0.04},
       {.shape = Shape::Square,
        .startHz = 130,
        .endHz = 100,
        .seconds = 0.09,
        .delay = 0.11,
        .decay = 0.05}});
}

Wave NotAgain() {
  return Mix({{.shape = Shape::Pulse,
               .startHz = 330,
               .endHz = 330,
               .seconds = 0.09,
               .level = 0.7,
               .duty = 0.4},
              {.shape = Shape::Pulse,
               .startHz = 220,
               .endHz = 220,
               .seconds = 0.14,
               .delay = 0.1,
               .level = 0.7,
               .duty = 0.4}});
}

Wave AmmoClack() {
  Wave w = Mix({{.shape = Shape::Noise, .seconds = 0.02, .decay = 0.006},
                {.shape = Shape::Square,
                 .startHz = 700,
                 .endHz = 500,
                 .seconds = 0.03,
                 .level = 0.4,
                 .decay = 0.01},
                {.shape = Shape::Noise, .seconds = 0.02, .delay = 0.08, .decay = 0.006},
                {.shape = Shape::Square,
                 .startHz = 900,
                 .endHz = 650,
                 .seconds = 0.04,
                 .delay = 0.08,
                 .level = 0.4,
                 .decay = 0.012}});
  synth::BandPass(w, 1800, 1.2);
  return w;
}

Wave Bubbles() {
  return Mix(
      {{.shape = Shape::Sine, .startHz = 350, .endHz = 900, .seconds = 0.08},
       {.shape = Shape::Sine, .startHz = 450, .endHz = 1100, .seconds = 0.08, .delay = 0.1}});
}

Wave WaterBloop() {
  return Mix({{.shape = Shape::Sine,
               .startHz = 650,
               .endHz = 220,
               .seconds = 0.16,
               .decay = 0.12,
               .vibratoHz = 25,
               .vibratoSemitones = 1}});
}

}  // namespace

Design EffectDesign(int code) {
  switch (code) {
    case 'R':
      return {"key", KeyClick()};
    case 'S':
      return {"invisible wall", Thud(120, 70, 0.16)};
    case 'T':
      return {"scroll", Arpeggio({1047, 1319, 1568, 2093}, 0.06, Shape::Triangle)};
    case 'U':
      return {"door opens", DoorCreak()};
    case 'V':
      return {"gem", GemChime()};
    case 'W':
      return {"ammunition", AmmoClack()};
    case 'X':
      return {"torch", Filtered(Rough(400, 5000, 0.45, 0, 0.15), 2500, 0.8)};
    case 'Y':
      return {"player fires", Pew(Shape::Square, 1400, 300, 0.12)};
    case 'Z':
      return {"hurt", HurtBuzz()};
    case '[':
      return {"passage", Warble(300, 1400, 0.5, 14)};
    case '\\':
      return {"push", Filtered(Rough(500, 250, 0.15, 0.1), 300, 1)};
    case ']':
      return {"wall breaks", Rough(2500, 150, 0.35, 0.12)};
    case '^':
      return {"hit", Pew(Shape::Square, 420, 180, 0.09)};
    case '_':
      return {"blip", Blip(Shape::Triangle, 660, 0.08)};
    case '`':
      return {"duplicator", Bubbles()};
    case 'a':
      return {"blip low", Blip(Shape::Pulse, 523, 0.08)};
    case 'b':
      return {"blip high", Blip(Shape::Pulse, 784, 0.08)};
    case 'c':
      return {"forest", ForestRustle()};
    case 'd':
      return {"door locked", DoorLocked()};
    case 'e':
      return {"water", WaterBloop()};
    case 'f':
      return {"energizer", EnergizerRise()};
    case 'g':
      return {"energizer ends", EnergizerWarning()};
    case 'h':
      return {"blip tick", Blip(Shape::Square, 1175, 0.05)};
    case 'i':
      return {"already held", NotAgain()};
    case 'j':
      return {"blip soft", Blip(Shape::Sine, 392, 0.1)};
    case 'k':
      return {"object fires", Pew(Shape::Saw, 950, 240, 0.11)};
    case 'l':
      return {"console", Blip(Shape::Sine, 1000, 0.12)};
    case 'm':
      return {"death", DeathFall()};
    case 'n':
      return {"blip drop", Pew(Shape::Triangle, 880, 440, 0.1)};
    case 'o':
      return {"transporter", Warble(250, 1600, 0.3, 30)};
    default:
      assert(false && "not an effect code");
      return {};
  }
}

}  // namespace tessaly
