// The game's way to the module music, which the window can close: while it is closed
// (rewinding, fast-forward) nothing is heard, and the positions the game starts go nowhere,
// so the music picks up with the ticks once it opens again.
#pragma once

#include <cstdint>
#include <string>

#include "sound/sound_effects.h"
#include "state/platform_seams.h"

namespace tessaly {

class MusicGate : public ModuleMusic {
 public:
  explicit MusicGate(ModuleMusic& music) : music_(music) {}
  void SetClosed(bool closed) {
    if (closed && !closed_) music_.PlayPosition(kSoundSilence);
    closed_ = closed;
  }
  bool Closed() const { return closed_; }

  std::uint32_t Version() override { return music_.Version(); }
  bool Init() override { return music_.Init(); }
  bool LoadModule(const std::string& path) override { return music_.LoadModule(path); }
  bool PlayPosition(int order) override { return closed_ || music_.PlayPosition(order); }
  int ErrorCode() override { return music_.ErrorCode(); }
  void Free() override { music_.Free(); }

 private:
  ModuleMusic& music_;
  bool closed_ = false;
};

}  // namespace tessaly
