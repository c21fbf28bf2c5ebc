// Seams for the fuzz targets: nothing is shown, copied or kept, so a run costs only the
// game's own work. Dialogs answer from one pending path; message boxes are counted.
#pragma once

#include <string>

#include "state/quiet_seams.h"

namespace tessaly::fuzz {

class QuietPlatform : public QuietSeams {
 public:
  Seams seams() { return Seams{this, this, this, this, this, this}; }

  void MessageBox(std::string_view title, std::string_view) override {
    ++messageBoxes;
    lastTitle = title;
  }
  std::string OpenFile(std::string_view, std::string_view) override { return TakeAnswer(); }
  std::string SaveFile(std::string_view, std::string_view) override { return TakeAnswer(); }

  // No data folder: the effects module is never found, as on a machine without it.
  std::string DataFolder() override { return "/nonexistent"; }
  std::string UserFolder() override { return "/nonexistent"; }

  // A library that plays whatever it is asked to.
  bool Init() override { return true; }
  bool LoadModule(const std::string&) override { return true; }
  bool PlayPosition(int) override { return true; }
  int ErrorCode() override { return 0; }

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
