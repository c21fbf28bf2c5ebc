// Seams for the fuzz targets: nothing is shown, copied or kept, so a run costs only the
// game's own work. Dialogs answer from one pending path; message boxes are counted.
#pragma once

#include <string>

#include "state/platform_seams.h"

namespace tessaly::fuzz {

class QuietPlatform : public ScreenSink,
                      public Dialogs,
                      public MenuBar,
                      public EventPump,
                      public Folders,
                      public ModuleMusic {
 public:
  Seams seams() { return Seams{this, this, this, this, this, this}; }

  void Present(const Frame&, const Palette&) override {}
  void HideTitlePicture() override {}

  void MessageBox(std::string_view title, std::string_view) override {
    ++messageBoxes;
    lastTitle = title;
  }
  std::string OpenFile(std::string_view, std::string_view) override { return TakeAnswer(); }
  std::string SaveFile(std::string_view, std::string_view) override { return TakeAnswer(); }

  void SetEnabled(MenuItem, bool) override {}
  void SetVisible(MenuItem, bool) override {}
  void SetChecked(MenuItem, bool) override {}

  void ProcessPendingEvents() override {}
  void Sleep(int) override {}
  void ShowCheatConsole() override {}

  // No data folder: the effects module is never found, as on a machine without it.
  std::string DataFolder() override { return "/nonexistent"; }
  std::string UserFolder() override { return "/nonexistent"; }

  std::uint32_t Version() override { return 1 | (6u << 16); }
  bool Init() override { return true; }
  bool LoadModule(const std::string&) override { return true; }
  bool PlayPosition(int) override { return true; }
  int ErrorCode() override { return 0; }
  void Free() override {}

  std::string answer;  // the next file dialog's answer; empty means cancelled
  long messageBoxes = 0;
  std::string lastTitle;

 private:
  std::string TakeAnswer() {
    std::string taken;
    taken.swap(answer);
    return taken;
  }
};

}  // namespace tessaly::fuzz
