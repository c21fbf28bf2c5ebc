/*
 * Runs a main window without its event loop: the fixture builds the window over a scratch folder
 * and moves it on by calling the driver's passes itself. Opening a world queues the path and runs
 * one pass, and Play adds the key press and a tick on top of that.
 */
#include "frontends/desktop/widgets/shell_fixture.h"

#include <QTest>
#include <fstream>

#include "format/catalogue.h"
#include "state/game.h"
#include "support/run_program.h"
#include "support/test_paths.h"
#include "support/world_fixture.h"

namespace tessaly::testing {

// The configuration has to be on disk before MakeWindow, and binary mode keeps its line ends as
// given.
ShellFixture::ShellFixture(const std::string* config) : folder(ScratchDir()) {
  platform.userFolder = folder.string();
  platform.dataFolder = folder.string();
  if (config) std::ofstream(folder / "Tessaly.cfg", std::ios::binary) << *config;
  MakeWindow();
}

// The old window is destroyed first; assigning alone would build the new one while the old still
// lived on the same platform and folder.
void ShellFixture::MakeWindow() {
  window.reset();
  window = std::make_unique<MainWindow>(platform, platform, &platform);
  window->exitProgram = [this](int) { ++exits; };
}

std::filesystem::path ShellFixture::WriteWorld(const std::string& name) {
  FixtureWorld world;
  world.AddBoard("TITLE");
  FixtureBoard& start = world.AddBoard("START");
  start.SetTile(10, 5, kNormal, 14);
  world.header.StartBoard = 1;
  const auto path = folder / name;
  world.WriteTo(path);
  return path;
}

void ShellFixture::Open(const std::filesystem::path& path) {
  window->OpenWhenReady(QString::fromStdString(path.string()));
  window->driver().RunOnePass();
}

void ShellFixture::Play() {
  Open(WriteWorld());
  QTest::keyClick(&window->screen(), Qt::Key_P);
  Ticks(1);
}

bool ShellFixture::BringToFront() {
  window->show();
  window->activateWindow();
  return QTest::qWaitForWindowActive(window.get());
}

void ShellFixture::Passes(int count) {
  for (int i = 0; i < count; ++i) window->driver().RunOnePass();
}

// A pass need not advance the tick count, so the loop is capped at 4 * count + 4 passes, 16 for a
// count of 3. At the cap it returns short of the target without failing the test.
void ShellFixture::Ticks(int count) {
  const long target = window->game().loop.ticks + count;
  for (int guard = 0; window->game().loop.ticks < target && guard < 4 * count + 4; ++guard)
    window->driver().RunOnePass();
}

std::string ShellFixture::ConfigOnDisk() const {
  return ReadFile(folder / "Tessaly.cfg");
}

std::vector<int> ShellFixture::Sounds() const {
  std::vector<int> codes;
  for (const auto& [when, code] : platform.positionsPlayed) codes.push_back(code);
  return codes;
}

}  // namespace tessaly::testing
