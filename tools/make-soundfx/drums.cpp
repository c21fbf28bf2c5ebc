// The drum kit of the music notation: short percussive sounds, each a different colour.
#include <cassert>

#include "sound_designs.h"

namespace tessaly {

namespace {

using synth::Mix;
using synth::Shape;
using synth::Voice;

Design Kick() {
  return {"kick",
          Mix({{.shape = Shape::Sine, .startHz = 160, .endHz = 45, .seconds = 0.28, .decay = 0.09},
               {.shape = Shape::Noise, .seconds = 0.01, .level = 0.3, .decay = 0.003}})};
}

Design Snare() {
  synth::Wave noise = Mix({{.shape = Shape::Noise, .seconds = 0.2, .decay = 0.05}});
  synth::HighPass(noise, 1200);
  synth::Wave body = Mix({{.shape = Shape::Triangle,
                           .startHz = 220,
                           .endHz = 170,
                           .seconds = 0.12,
                           .level = 0.5,
                           .decay = 0.04}});
  for (std::size_t i = 0; i < body.size(); ++i) noise[i] += body[i];
  return {"snare", noise};
}

Design HiHat(double seconds, const char* name) {
  synth::Wave w = Mix({{.shape = Shape::Noise, .seconds = seconds, .decay = seconds / 3}});
  synth::HighPass(w, 6000);
  synth::HighPass(w, 6000);
  return {name, w};
}

Design Tom(double fromHz, double toHz, const char* name) {
  return {
      name,
      Mix({{.shape = Shape::Sine, .startHz = fromHz, .endHz = toHz, .seconds = 0.3, .decay = 0.1},
           {.shape = Shape::Triangle,
            .startHz = fromHz * 2,
            .endHz = toHz * 2,
            .seconds = 0.05,
            .level = 0.2,
            .decay = 0.02}})};
}

Design Clap() {
  std::vector<Voice> bursts;
  for (int i = 0; i < 3; ++i)
    bursts.push_back({.shape = Shape::Noise, .seconds = 0.012, .delay = 0.011 * i, .decay = 0.004});
  bursts.push_back({.shape = Shape::Noise, .seconds = 0.18, .delay = 0.033, .decay = 0.04});
  synth::Wave w = Mix(bursts);
  synth::BandPass(w, 1100, 1.5);
  return {"clap", w};
}

Design Cowbell() {
  synth::Wave w = Mix({{.shape = Shape::Square,
                        .startHz = 545,
                        .endHz = 545,
                        .seconds = 0.3,
                        .level = 0.6,
                        .decay = 0.07},
                       {.shape = Shape::Square,
                        .startHz = 815,
                        .endHz = 815,
                        .seconds = 0.3,
                        .level = 0.6,
                        .decay = 0.07}});
  synth::BandPass(w, 700, 2);
  return {"cowbell", w};
}

// Also the ricochet of a bullet: a bright ping that bends down.
Design Ping() {
  return {
      "ping",
      Mix({{.shape = Shape::Sine, .startHz = 2400, .endHz = 900, .seconds = 0.16, .decay = 0.05},
           {.shape = Shape::Square,
            .startHz = 1200,
            .endHz = 450,
            .seconds = 0.05,
            .level = 0.25,
            .decay = 0.02}})};
}

}  // namespace

Design DrumDesign(int code) {
  switch (code) {
    case 73:
      return Kick();
    case 74:
      return Snare();
    case 75:
      return HiHat(0.06, "closed hat");
    case 76:
      return HiHat(0.3, "open hat");
    case 77:
      return Tom(190, 125, "low tom");
    case 78:
      return Tom(320, 210, "high tom");
    case 79:
      return Clap();
    case 80:
      return Cowbell();
    case 81:
      return Ping();
    default:
      assert(false && "not a drum code");
      return {};
  }
}

}  // namespace tessaly
