#include "shell/silent_module_music.h"

namespace tessaly {

namespace {

// Reports the version and the successes the game expects, so no error box appears.
class SilentModuleMusic : public ModuleMusic {
 public:
  std::uint32_t Version() override { return 1 | (6u << 16); }
  bool Init() override { return true; }
  bool LoadModule(const std::string&) override { return true; }
  bool PlayPosition(int) override { return true; }
  int ErrorCode() override { return 0; }
  void Free() override {}
};

}  // namespace

std::unique_ptr<ModuleMusic> MakeSilentModuleMusic() {
  return std::make_unique<SilentModuleMusic>();
}

}  // namespace tessaly
