// Plain-code seams for the headless runner and the tests: nothing is shown, everything is
// recorded, dialogs answer from a queue and nothing sleeps.
#pragma once

#include <cstddef>
#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "state/platform_seams.h"

namespace tessaly {

struct RecordedMessageBox {
  std::string title;
  std::string text;
};

// A record of the platform keeps its latest entries only, so that a run of millions of
// ticks runs in the memory of a short one: once it holds twice `kept` entries, the older
// half goes.
template <typename Entry>
void Record(std::vector<Entry>& record, Entry entry, std::size_t kept) {
  if (record.size() >= 2 * kept) record.erase(record.begin(), record.end() - kept);
  record.push_back(std::move(entry));
}

class HeadlessPlatform : public ScreenSink,
                         public Dialogs,
                         public MenuBar,
                         public EventPump,
                         public Folders,
                         public ModuleMusic {
 public:
  Seams seams() { return Seams{this, this, this, this, this, this}; }

  // ScreenSink. Presenting copies nothing: the platform keeps a view of the game's buffer.
  void Present(const Frame& frame, const Palette&) override {
    presented_ = &frame;
    ++presents;
  }
  void HideTitlePicture() override { titlePictureHidden = true; }
  void FramesGone(const Frame& all, const Frame& blinkOff) override;
  // The frame presented last, all colour 0 before the first present: while its game lives,
  // the game's buffer as it stands now; after the game is gone, a copy of its last state.
  const Frame& LastFrame() const { return presented_ ? *presented_ : kept_; }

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
  void EventsHandled() override {
    if (onEventsHandled) onEventsHandled();
  }
  void Sleep(int milliseconds) override {
    Record(sleeps, milliseconds, kSleepsKept);
    sleptMs += milliseconds;
  }
  void ShowCheatConsole() override { ++cheatConsoleShown; }

  // Folders
  std::string DataFolder() override { return dataFolder; }
  std::string UserFolder() override { return userFolder; }
  Status SyncToDisk(const std::string& path) override;

  // ModuleMusic: a working library unless told to fail.
  std::uint32_t Version() override { return 1 | (6u << 16); }
  bool Init() override { return !soundFails; }
  bool LoadModule(const std::string&) override { return !soundFails; }
  bool PlayPosition(int order) override;
  int ErrorCode() override { return soundFails ? 3 : 0; }
  void Free() override {}

  // How many of the latest entries each record keeps at least.
  static constexpr std::size_t kSleepsKept = 1000;
  static constexpr std::size_t kDialogsKept = 1000;
  static constexpr std::size_t kSoundsKept = 1000;

  // Answers for the next file dialogs, in order; none left means cancelled.
  std::deque<std::string> dialogAnswers;
  std::vector<std::string> dialogFilters;
  std::vector<RecordedMessageBox> messageBoxes;
  bool echoMessageBoxes = false;  // also print "TITLE: TEXT" to standard error
  std::map<MenuItem, bool> menuEnabled, menuVisible, menuChecked;
  std::vector<int> sleeps;  // the milliseconds of each Sleep
  long sleptMs = 0;         // the time the run has slept, its clock
  long eventPasses = 0;
  // Runs as each pass goes on to its work (the rewind history takes note of it).
  std::function<void()> onEventsHandled;
  int cheatConsoleShown = 0;
  std::string dataFolder = ".";
  std::string userFolder = ".";
  // Each path synced to the disk, in order; `beforeSync` runs first, and a reason in
  // `syncFailure` stands for a disk that fails.
  std::vector<std::string> synced;
  std::function<void(const std::string&)> beforeSync;
  std::optional<std::string> syncFailure;
  bool soundFails = false;
  // The order positions started, with the value of `clock` at the time.
  std::vector<std::pair<long, int>> positionsPlayed;
  // How many positions and message boxes there have been, the records' older halves too.
  long positionsStarted = 0;
  long messageBoxesShown = 0;
  // Forgets what came after the `positions`-th position and the `boxes`-th message box
  // (the game went back in time).
  void ForgetSince(long positions, long boxes);
  const long* clock = nullptr;
  long presents = 0;
  bool titlePictureHidden = false;

 private:
  const Frame* presented_ = nullptr;
  Frame kept_{};
};

}  // namespace tessaly
