#include "sound_timeline.h"

#include <cmath>

#include "audio/data_folder.h"
#include "audio/error_codes.h"
#include "play/safe_files.h"
#include "sound/sound_effects.h"

namespace tessaly::run {

namespace {

constexpr double kTailSeconds = 1.0;
constexpr auto kWavSeconds = audio::kWavFrameLimit / audio::kSampleRate;

}  // namespace

std::string SoundTimeline::WriteWav(const std::string& path, const std::string& dataFolder,
                                    Folders& folders) const {
  const std::string module = dataFolder + "/" + audio::kEffectsModuleName;
  audio::ModulePlayer player;
  if (const int error = player.Load(module); error != audio::kOk)
    return "cannot use the effects module " + module + ": " + BassErrorText(error);
  const double seconds = static_cast<double>(platform_.sleptMs) / 1000.0 + kTailSeconds;
  const auto wav = audio::TimelineWav(player, played_, seconds);
  if (!wav)
    return "the run's sounds last " + std::to_string(std::lround(seconds)) +
           " seconds, more than the " + std::to_string(kWavSeconds) +
           " seconds a WAV file can hold; " + path + " was not written";
  if (const Status written = WriteFileSafely(path, *wav, folders); !written)
    return "could not write the sound file " + path + ": " + written.reason();
  return {};
}

}  // namespace tessaly::run
