// A main window over recording seams: its dialogs answer from a queue, its sound is
// recorded and its files go to a scratch folder.
#pragma once

#include <QString>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "desktop/main_window.h"
#include "desktop/screen_view.h"
#include "headless/headless.h"

namespace tessaly::testing {

// Records every box and can act inside it, as a modal box runs Qt's event loop.
class BoxPlatform : public HeadlessPlatform {
 public:
  void MessageBox(std::string_view title, std::string_view text) override {
    HeadlessPlatform::MessageBox(title, text);
    if (insideBox) insideBox();
  }
  std::function<void()> insideBox;
};

struct ShellFixture {
  // `config` is written as Tessaly.cfg first when given.
  explicit ShellFixture(const std::string* config = nullptr);
  void MakeWindow();
  // A world of two boards: the title board and the start board with the player at
  // (30, 12), a yellow wall at (10, 5).
  std::filesystem::path WriteWorld(const std::string& name = "fixture.qor");
  // Queues the file as the command line does and runs the pass that opens it.
  void Open(const std::filesystem::path& path);
  // Opens the fixture world and starts a game with the P key.
  void Play();
  void Passes(int count);
  // Shows the window and makes it the active one, as a click on it would; false if it is not.
  bool BringToFront();
  // Runs passes until `count` more game ticks have run.
  void Ticks(int count);
  std::string ConfigOnDisk() const;
  std::vector<int> Sounds() const;

  std::filesystem::path folder;
  BoxPlatform platform;
  std::unique_ptr<MainWindow> window;
  int exits = 0;
};

}  // namespace tessaly::testing
