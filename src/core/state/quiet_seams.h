// The seams a game gets for those its maker leaves out: nothing is shown, dialogs are
// cancelled, message boxes are answered with their only button, and there is no sound
// device, so a game made with no frontend at all still loads, plays and saves.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "state/platform_seams.h"

namespace tessaly {

class QuietSeams : public ScreenSink,
                   public Dialogs,
                   public MenuBar,
                   public EventPump,
                   public Folders,
                   public ModuleMusic {
 public:
  void Present(const Frame&, const Palette&) override {}
  void HideTitlePicture() override {}

  void MessageBox(std::string_view, std::string_view) override {}
  std::string OpenFile(std::string_view, std::string_view) override { return {}; }
  std::string SaveFile(std::string_view, std::string_view) override { return {}; }

  void SetEnabled(MenuItem, bool) override {}
  void SetVisible(MenuItem, bool) override {}
  void SetChecked(MenuItem, bool) override {}

  void ProcessPendingEvents() override {}
  // Nobody watches: a pass need not wait.
  void Sleep(int) override {}
  void ShowCheatConsole() override {}

  std::string DataFolder() override { return {}; }
  std::string UserFolder() override { return {}; }

  // The library the game asks for, but without a device: the game runs without sound.
  std::uint32_t Version() override { return 1 | (6u << 16); }
  bool Init() override { return false; }
  bool LoadModule(const std::string&) override { return false; }
  bool PlayPosition(int) override { return false; }
  int ErrorCode() override { return kNoDevice; }
  void Free() override {}

 private:
  static constexpr int kNoDevice = 3;
};

// `seams` with every member left out set to `quiet`'s.
Seams CompletedSeams(Seams seams, QuietSeams& quiet);

}  // namespace tessaly
