// Built instead of ../sound_timeline.cpp when the build has no sound library: the run
// plays as usual, but its sounds cannot be rendered.
#include "sound_timeline.h"

namespace tessaly::run {

std::string SoundTimeline::WriteWav(const std::string& path, const std::string&, Folders&) const {
  return "built without sound, so the sound file " + path + " was not written";
}

}  // namespace tessaly::run
