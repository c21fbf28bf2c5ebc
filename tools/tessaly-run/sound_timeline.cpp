#include "sound_timeline.h"

#include "audio/data_folder.h"
#include "audio/error_codes.h"
#include "sound/sound_effects.h"

namespace tessaly::run {

namespace {

constexpr double kTailSeconds = 1.0;

}  // namespace

std::string SoundTimeline::WriteWav(const std::string& path, const std::string& dataFolder) const {
  const std::string module = dataFolder + "/" + audio::kEffectsModuleName;
  audio::ModulePlayer player;
  if (const int error = player.Load(module); error != audio::kOk)
    return "cannot use the effects module " + module + ": " + BassErrorText(error);
  const double seconds = static_cast<double>(platform_.sleptMs) / 1000.0 + kTailSeconds;
  if (!audio::WriteTimelineWav(path, player, played_, seconds))
    return "could not write the sound file " + path;
  return {};
}

}  // namespace tessaly::run
