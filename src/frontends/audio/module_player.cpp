#include "audio/module_player.h"

#include <algorithm>
#include <cstdint>
#include <libopenmpt/libopenmpt.hpp>
#include <vector>

#include "audio/error_codes.h"
#include "audio/module_layout.h"
#include "play/safe_files.h"

namespace tessaly::audio {

namespace {

constexpr std::size_t kFadeFrames = 128;  // about 3 ms

// An effects module is a few hundred kilobytes; the limit only keeps a stray device or a
// huge file in its place from being read whole.
constexpr std::size_t kMostModuleBytes = std::size_t{64} << 20;

bool ReadWholeFile(const std::string& path, std::vector<char>& bytes) {
  auto read = ReadFileSafely(path, {"module", kMostModuleBytes});
  if (!read) return false;
  bytes.assign(read->begin(), read->end());
  return true;
}

// libopenmpt makes the best of a truncated or foreign file, so the effects module is
// also checked for what the game relies on.
bool IsEffectsModule(const openmpt::module& module) {
  return module.get_metadata("type") == "it" && module.get_num_orders() >= kRequiredPositions;
}

// Note values 1 to 120 strike a note; 0 is none and the values from 251 up are cuts, offs
// and fades. The values between are not notes either, but are counted as notes to be safe.
bool StrikesNote(std::uint8_t note) {
  return note >= 1 && note <= 250;
}

// A position whose pattern strikes no note can only fade what already sounds; once its
// output is silent it stays silent for as long as it plays.
std::vector<bool> SilentOrders(openmpt::module& module) {
  std::vector<bool> silent(static_cast<std::size_t>(module.get_num_orders()), false);
  const int patterns = module.get_num_patterns();
  const int channels = module.get_num_channels();
  for (std::size_t order = 0; order < silent.size(); ++order) {
    const int pattern = module.get_order_pattern(static_cast<std::int32_t>(order));
    if (pattern < 0 || pattern >= patterns) continue;
    bool strikes = false;
    const int rows = module.get_pattern_num_rows(pattern);
    for (int row = 0; row < rows && !strikes; ++row)
      for (int channel = 0; channel < channels && !strikes; ++channel)
        strikes = StrikesNote(module.get_pattern_row_channel_command(
            pattern, row, channel, openmpt::module::command_note));
    silent[order] = !strikes;
  }
  return silent;
}

}  // namespace

ModulePlayer::ModulePlayer() = default;
ModulePlayer::~ModulePlayer() = default;

int ModulePlayer::Load(const std::string& path) {
  std::vector<char> bytes;
  if (!ReadWholeFile(path, bytes)) return kCannotOpenFile;
  if (!ModuleLiesInsideItsFile(bytes, kRequiredPositions)) return kUnsupportedFormat;
  std::unique_ptr<openmpt::module> loaded;
  try {
    loaded = std::make_unique<openmpt::module>(bytes);
  } catch (const std::exception&) {
    return kUnsupportedFormat;
  }
  if (!IsEffectsModule(*loaded)) return kUnsupportedFormat;
  // A held tone loops on its own pattern for as long as nothing else is played.
  loaded->set_repeat_count(-1);
  std::vector<bool> silent = SilentOrders(*loaded);
  std::lock_guard lock(mutex_);
  module_ = std::move(loaded);
  silentOrders_ = std::move(silent);
  playing_ = false;
  resting_ = false;
  tail_.clear();
  tailPlayed_ = 0;
  return kOk;
}

int ModulePlayer::Play(int order) {
  std::lock_guard lock(mutex_);
  if (!module_) return kInvalidHandle;
  // libopenmpt ignores an order outside the module without complaint.
  if (order < 0 || order >= module_->get_num_orders()) return kInvalidPosition;
  if (playing_) KeepFadingTail();
  module_->set_position_order_row(order, 0);
  playing_ = true;
  resting_ = false;
  return kOk;
}

void ModulePlayer::KeepFadingTail() {
  std::vector<float> tail(2 * kFadeFrames, 0.0f);
  module_->read_interleaved_stereo(kSampleRate, kFadeFrames, tail.data());
  for (std::size_t i = 0; i < kFadeFrames; ++i) {
    const float gain = 1.0f - static_cast<float>(i + 1) / kFadeFrames;
    tail[2 * i] *= gain;
    tail[2 * i + 1] *= gain;
  }
  // A tail still fading from the sound before goes on under this one.
  for (std::size_t i = 2 * tailPlayed_, j = 0; i < tail_.size(); ++i, ++j) tail[j] += tail_[i];
  tail_ = std::move(tail);
  tailPlayed_ = 0;
}

void ModulePlayer::MixTail(float* stereo, std::size_t frames) {
  const std::size_t left = tail_.size() / 2 - tailPlayed_;
  const std::size_t n = std::min(frames, left);
  for (std::size_t i = 0; i < 2 * n; ++i) stereo[i] += tail_[2 * tailPlayed_ + i];
  tailPlayed_ += n;
}

void ModulePlayer::Render(float* stereo, std::size_t frames) {
  std::lock_guard lock(mutex_);
  std::size_t done = 0;
  while (module_ && playing_ && !resting_ && done < frames) {
    const std::size_t got =
        module_->read_interleaved_stereo(kSampleRate, frames - done, stereo + 2 * done);
    if (got == 0) break;
    done += got;
  }
  std::fill(stereo + 2 * done, stereo + 2 * frames, 0.0f);
  if (done > 0) RestWhenSilent(stereo, frames);
  MixTail(stereo, frames);
}

void ModulePlayer::RestWhenSilent(const float* stereo, std::size_t frames) {
  const int order = module_->get_current_order();
  if (order < 0 || static_cast<std::size_t>(order) >= silentOrders_.size()) return;
  if (!silentOrders_[static_cast<std::size_t>(order)]) return;
  resting_ = std::all_of(stereo, stereo + 2 * frames, [](float v) { return v == 0.0f; });
}

bool ModulePlayer::Resting() {
  std::lock_guard lock(mutex_);
  return resting_;
}

int ModulePlayer::CurrentOrder() {
  std::lock_guard lock(mutex_);
  return module_ && playing_ ? module_->get_current_order() : -1;
}

void ModulePlayer::Unload() {
  std::lock_guard lock(mutex_);
  module_.reset();
  silentOrders_.clear();
  playing_ = false;
  resting_ = false;
  tail_.clear();
  tailPlayed_ = 0;
}

}  // namespace tessaly::audio
