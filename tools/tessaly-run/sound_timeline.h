// The sounds of a run laid out in time: every order position the game starts, at the
// time the run's passes have slept so far, rendered into a WAV file afterwards.
#pragma once

#include <string>
#include <vector>

#include "audio/offline_render.h"
#include "headless/headless.h"

namespace tessaly::run {

class SoundTimeline : public ModuleMusic {
 public:
  explicit SoundTimeline(HeadlessPlatform& platform) : platform_(platform) {}
  // Keeps the timeline for WriteWav; without it nothing grows as a long run goes on.
  void KeepTimeline() { keep_ = true; }

  std::uint32_t Version() override { return platform_.Version(); }
  bool Init() override { return platform_.Init(); }
  bool LoadModule(const std::string& path) override { return platform_.LoadModule(path); }
  bool PlayPosition(int order) override {
    if (!platform_.PlayPosition(order)) return false;
    if (keep_) played_.push_back({static_cast<double>(platform_.sleptMs) / 1000.0, order});
    return true;
  }
  int ErrorCode() override { return platform_.ErrorCode(); }
  void Free() override { platform_.Free(); }

  // Renders the run through the effects module in `dataFolder`, with a second more so
  // the last sound is heard out, and writes it through the safe writer with `folders`; an
  // error text when it cannot (always, in a build without the sound library).
  std::string WriteWav(const std::string& path, const std::string& dataFolder,
                       Folders& folders) const;

 private:
  HeadlessPlatform& platform_;
  bool keep_ = false;
  std::vector<audio::TimedPosition> played_;
};

}  // namespace tessaly::run
