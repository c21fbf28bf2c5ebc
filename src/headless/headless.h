// Plain-code seams for the headless runner and the tests: nothing is shown, everything is
// recorded, dialogs answer from a queue and nothing sleeps.
#pragma once

#include <deque>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "engine/platform_seams.h"

namespace tessaly {

struct RecordedMessageBox {
  std::string title;
  std::string text;
};

class HeadlessPlatform : public ScreenSink,
                         public Dialogs,
                         public MenuBar,
                         public EventPump,
                         public Folders,
                         public ModuleMusic {
 public:
  Seams seams() { return Seams{this, this, this, this, this, this}; }

  // ScreenSink
  void Present(const Frame& frame, const Palette&) override {
    lastFrame = frame;
    ++presents;
  }
  void HideTitlePicture() override { titlePictureHidden = true; }

  // Dialogs
  void MessageBox(std::string_view title, std::string_view text) override;
  std::string OpenFile(std::string_view title, std::string_view filter) override;
  std::string SaveFile(std::string_view title, std::string_view filter) override;

  // MenuBar
  void SetEnabled(MenuItem item, bool enabled) override { menuEnabled[item] = enabled; }
  void SetVisible(MenuItem item, bool visible) override { menuVisible[item] = visible; }
  void SetChecked(MenuItem item, bool checked) override { menuChecked[item] = checked; }

  // EventPump
  void ProcessPendingEvents() override { ++eventPasses; }
  void Sleep(int milliseconds) override {
    sleeps.push_back(milliseconds);
    sleptMs += milliseconds;
  }
  void ShowCheatConsole() override { ++cheatConsoleShown; }

  // Folders
  std::string DataFolder() override { return dataFolder; }
  std::string UserFolder() override { return userFolder; }

  // ModuleMusic: a working library unless told to fail.
  std::uint32_t Version() override { return 1 | (6u << 16); }
  bool Init() override { return !soundFails; }
  bool LoadModule(const std::string&) override { return !soundFails; }
  bool PlayPosition(int order) override;
  int ErrorCode() override { return soundFails ? 3 : 0; }
  void Free() override {}

  // Answers for the next file dialogs, in order; none left means cancelled.
  std::deque<std::string> dialogAnswers;
  std::vector<std::string> dialogFilters;
  std::vector<RecordedMessageBox> messageBoxes;
  bool echoMessageBoxes = false;  // also print "TITLE: TEXT" to standard error
  std::map<MenuItem, bool> menuEnabled, menuVisible, menuChecked;
  std::vector<int> sleeps;
  long sleptMs = 0;  // the time the run has slept, its clock
  long eventPasses = 0;
  int cheatConsoleShown = 0;
  std::string dataFolder = ".";
  std::string userFolder = ".";
  bool soundFails = false;
  // Every order position started, with the value of `clock` at the time.
  std::vector<std::pair<long, int>> positionsPlayed;
  const long* clock = nullptr;
  Frame lastFrame{};
  long presents = 0;
  bool titlePictureHidden = false;
};

}  // namespace tessaly
