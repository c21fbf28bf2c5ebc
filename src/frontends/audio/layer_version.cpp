#include "audio/layer_version.h"

#include <SDL.h>

#include <libopenmpt/libopenmpt.hpp>

namespace tessaly::audio {

namespace {

constexpr std::uint32_t kUsableVersion = 1 | (6u << 16);
constexpr std::uint32_t kOldestOpenmpt = 6u << 16;  // 0.6.0

}  // namespace

std::uint32_t LayerVersionFor(std::uint32_t openmptVersion, int sdlMajor) {
  if (openmptVersion >= kOldestOpenmpt && sdlMajor == 2) return kUsableVersion;
  return (openmptVersion >> 24) | (((openmptVersion >> 16) & 0xFF) << 16);
}

std::uint32_t LayerVersion() {
  SDL_version linked;
  SDL_GetVersion(&linked);
  return LayerVersionFor(openmpt::get_library_version(), linked.major);
}

}  // namespace tessaly::audio
