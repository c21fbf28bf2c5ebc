#include "audio/sdl_module_music.h"

#include <SDL.h>

#include "audio/error_codes.h"
#include "audio/layer_version.h"
#include "audio/module_player.h"

namespace tessaly {

namespace {

using namespace audio;

// Short enough that a note of ten milliseconds is heard on time.
constexpr Uint16 kDeviceFrames = 512;

class SdlModuleMusic : public ModuleMusic {
 public:
  ~SdlModuleMusic() override { Free(); }

  std::uint32_t Version() override { return LayerVersion(); }

  bool Init() override {
    if (device_ != 0) return Fail(kAlreadyInitialised);
    // SDL would otherwise catch SIGINT and SIGTERM for an event queue nobody reads, and
    // the program could no longer be stopped by them.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return Fail(kNoSoundDriver);
    SDL_AudioSpec wanted{};
    wanted.freq = kSampleRate;
    wanted.format = AUDIO_F32SYS;
    wanted.channels = 2;
    wanted.samples = kDeviceFrames;
    wanted.callback = &SdlModuleMusic::FillDevice;
    wanted.userdata = this;
    SDL_AudioSpec obtained{};
    // No changes allowed: SDL converts to whatever the device really takes.
    device_ = SDL_OpenAudioDevice(nullptr, 0, &wanted, &obtained, 0);
    if (device_ == 0) {
      SDL_QuitSubSystem(SDL_INIT_AUDIO);
      return Fail(kNoSoundDriver);
    }
    SDL_PauseAudioDevice(device_, 0);
    return Succeed();
  }

  bool LoadModule(const std::string& path) override {
    if (device_ == 0) return Fail(kNotInitialised);
    const int code = player_.Load(path);
    return code == kOk ? Succeed() : Fail(code);
  }

  bool PlayPosition(int order) override {
    if (device_ == 0) return Fail(kNotInitialised);
    const int code = player_.Play(order);
    return code == kOk ? Succeed() : Fail(code);
  }

  int ErrorCode() override { return error_; }

  void Free() override {
    if (device_ == 0) return;
    // Closing waits for a running callback, so the module can go after it.
    SDL_CloseAudioDevice(device_);
    device_ = 0;
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    player_.Unload();
    error_ = kOk;
  }

 private:
  static void FillDevice(void* self, Uint8* stream, int bytes) {
    auto* music = static_cast<SdlModuleMusic*>(self);
    const auto frames = static_cast<std::size_t>(bytes) / (2 * sizeof(float));
    music->player_.Render(reinterpret_cast<float*>(stream), frames);
  }

  bool Succeed() {
    error_ = kOk;
    return true;
  }
  bool Fail(int code) {
    error_ = code;
    return false;
  }

  ModulePlayer player_;
  SDL_AudioDeviceID device_ = 0;
  int error_ = kOk;
};

}  // namespace

std::unique_ptr<ModuleMusic> MakeSdlModuleMusic() {
  return std::make_unique<SdlModuleMusic>();
}

}  // namespace tessaly
