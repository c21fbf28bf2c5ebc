// The effects module loaded through libopenmpt: plays one order position at a time and
// renders it to stereo samples. Every call is guarded, so the sound device's thread may
// render while the game thread starts positions.
#pragma once

#include <cstddef>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace openmpt {
class module;
}

namespace tessaly::audio {

inline constexpr int kSampleRate = 44100;
// The sound codes 0 to 112 are order positions; a module with fewer is damaged.
inline constexpr int kRequiredPositions = 113;

class ModulePlayer {
 public:
  ModulePlayer();
  ~ModulePlayer();
  ModulePlayer(const ModulePlayer&) = delete;
  ModulePlayer& operator=(const ModulePlayer&) = delete;

  // Replaces the loaded module; returns an error code (kOk on success).
  int Load(const std::string& path);
  // Starts the module at row 0 of `order`, replacing whatever plays.
  int Play(int order);
  // Fills `frames` interleaved stereo frames; silence when nothing plays.
  void Render(float* stereo, std::size_t frames);
  // The order position being played, -1 when nothing plays.
  int CurrentOrder();
  // True while a position that strikes no note holds silence: rendering then stops until
  // another position is played, so an idle game costs the sound thread next to nothing.
  bool Resting();
  void Unload();

 private:
  void KeepFadingTail();
  void MixTail(float* stereo, std::size_t frames);
  void RestWhenSilent(const float* stereo, std::size_t frames);

  std::mutex mutex_;
  std::unique_ptr<openmpt::module> module_;
  bool playing_ = false;
  // For each order position, whether its pattern strikes no note at all.
  std::vector<bool> silentOrders_;
  bool resting_ = false;
  // libopenmpt stops every voice at once when it seeks; the last few milliseconds of the
  // sound being replaced fade out over the new one instead of ending in a click.
  std::vector<float> tail_;
  std::size_t tailPlayed_ = 0;
};

}  // namespace tessaly::audio
