#include "audio/module_player.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <libopenmpt/libopenmpt.hpp>
#include <vector>

#include "audio/error_codes.h"

namespace tessaly::audio {

namespace {

bool ReadWholeFile(const std::string& path, std::vector<char>& bytes) {
  std::ifstream file(path, std::ios::binary);
  if (!file) return false;
  bytes.assign(std::istreambuf_iterator<char>(file), {});
  return !file.bad();
}

// libopenmpt makes the best of a truncated or foreign file, so the effects module is
// also checked for what the game relies on.
bool IsEffectsModule(const openmpt::module& module) {
  return module.get_metadata("type") == "it" && module.get_num_orders() >= kRequiredPositions;
}

}  // namespace

ModulePlayer::ModulePlayer() = default;
ModulePlayer::~ModulePlayer() = default;

int ModulePlayer::Load(const std::string& path) {
  std::vector<char> bytes;
  if (!ReadWholeFile(path, bytes)) return kCannotOpenFile;
  std::unique_ptr<openmpt::module> loaded;
  try {
    loaded = std::make_unique<openmpt::module>(bytes);
  } catch (const std::exception&) {
    return kUnsupportedFormat;
  }
  if (!IsEffectsModule(*loaded)) return kUnsupportedFormat;
  // A held tone loops on its own pattern for as long as nothing else is played.
  loaded->set_repeat_count(-1);
  std::lock_guard lock(mutex_);
  module_ = std::move(loaded);
  playing_ = false;
  return kOk;
}

int ModulePlayer::Play(int order) {
  std::lock_guard lock(mutex_);
  if (!module_) return kInvalidHandle;
  // libopenmpt ignores an order outside the module without complaint.
  if (order < 0 || order >= module_->get_num_orders()) return kInvalidPosition;
  module_->set_position_order_row(order, 0);
  playing_ = true;
  return kOk;
}

void ModulePlayer::Render(float* stereo, std::size_t frames) {
  std::size_t done = 0;
  {
    std::lock_guard lock(mutex_);
    if (module_ && playing_) {
      while (done < frames) {
        const std::size_t got =
            module_->read_interleaved_stereo(kSampleRate, frames - done, stereo + 2 * done);
        if (got == 0) break;
        done += got;
      }
    }
  }
  std::fill(stereo + 2 * done, stereo + 2 * frames, 0.0f);
}

int ModulePlayer::CurrentOrder() {
  std::lock_guard lock(mutex_);
  return module_ && playing_ ? module_->get_current_order() : -1;
}

void ModulePlayer::Unload() {
  std::lock_guard lock(mutex_);
  module_.reset();
  playing_ = false;
}

}  // namespace tessaly::audio
