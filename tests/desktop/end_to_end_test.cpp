// The real program under a real X server: keys go in through the server and the window
// is grabbed from the screen.
#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <thread>

#include "format/catalogue.h"
#include "support/run_program.h"
#include "support/test_paths.h"
#include "support/world_fixture.h"
#include "x_session.h"

namespace tessaly {
namespace {

using namespace testing;

constexpr unsigned kWhite = 0xFFFFFF;
constexpr unsigned kBlue = 0x000090;
constexpr unsigned kYellow = 0xFFFF00;

void Pause(int milliseconds) {
  std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
}

std::filesystem::path WriteWorld(const std::filesystem::path& folder) {
  FixtureWorld world;
  world.header.WorldName = "E2E";
  world.AddBoard("TITLE");
  FixtureBoard& start = world.AddBoard("START");
  start.SetTile(10, 5, kNormal, 14);
  world.header.StartBoard = 1;
  const auto path = folder / "e2e.qor";
  world.WriteTo(path);
  return path;
}

// The game's screen inside a grab of the whole window: the bottom 600 x 468 pixels.
struct ScreenGrab {
  RgbPicture window;
  int top = 0;
  unsigned At(int x, int y) const { return window.Pixel(x, top + y); }
  // Whether cell (column, row), both 0-based, shows the colour anywhere.
  bool CellHas(int column, int row, unsigned colour) const {
    for (int y = 0; y < 18; ++y)
      for (int x = 0; x < 10; ++x)
        if (At(column * 10 + x, row * 18 + y) == colour) return true;
    return false;
  }
};

struct EndToEnd : ::testing::Test {
  void SetUp() override {
    if (!session.Ready()) GTEST_SKIP() << "Xvfb or openbox could not be started";
    folder = ScratchDir();
    world = WriteWorld(folder);
    session.Start({(BinaryDir() / "tessaly").string(), world.string()}, folder);
    window =
        session.Run("timeout 60 xdotool search --sync --onlyvisible --name '^Tessaly$' | head -1");
    while (!window.empty() && window.back() == '\n') window.pop_back();
    ASSERT_FALSE(window.empty());
    session.Run("timeout 10 xdotool windowactivate --sync " + window);
    Pause(500);
  }
  ScreenGrab Grab(const std::string& name) {
    const auto path = folder / (name + ".ppm");
    session.Run("import -window " + window + " -depth 8 ppm:" + path.string());
    ScreenGrab grab{ReadPpm(path)};
    grab.top = grab.window.height - 468;
    return grab;
  }
  void Key(const std::string& key) { session.Run("xdotool key " + key); }
  // Grabs until the screen shows what `shown` looks for, five seconds at most.
  template <typename Test>
  ScreenGrab GrabWhen(const std::string& name, Test shown) {
    ScreenGrab grab = Grab(name);
    for (int wait = 0; wait < 25 && !shown(grab); ++wait) {
      Pause(200);
      grab = Grab(name);
    }
    return grab;
  }

  XSession session;
  std::filesystem::path folder, world;
  std::string window;
};

TEST_F(EndToEnd, PlaysTheWorldFromTheKeyboard) {
  const ScreenGrab title = Grab("title");
  ASSERT_EQ(title.window.width, 600);
  ASSERT_GE(title.top, 0);
  EXPECT_FALSE(title.CellHas(9, 4, kYellow));

  Key("p");
  // The start board, with its wall.
  const ScreenGrab start = GrabWhen("start", [](const ScreenGrab& g) {
    return g.window.width == 600 && g.CellHas(9, 4, kYellow);
  });
  ASSERT_TRUE(start.CellHas(9, 4, kYellow));
  Key("Right");
  // The player one tile east of the entry.
  auto moved = [](const ScreenGrab& g) {
    return g.window.width == 600 && g.CellHas(30, 11, kWhite) && g.CellHas(30, 11, kBlue) &&
           !g.CellHas(29, 11, kBlue);
  };
  const ScreenGrab play = GrabWhen("play", moved);
  EXPECT_TRUE(moved(play));

  // The status line is the one the headless runner draws after the same keys.
  std::ofstream(folder / "keys.txt") << "1 p\n2 -\n1 right\n4 -\n";
  const auto run = RunProgram("tessaly-run",
                              {world.string(), "--keys", (folder / "keys.txt").string(),
                               "--screenshot", (folder / "expected.bmp").string()},
                              folder);
  ASSERT_EQ(run.status, 0) << run.err;
  const RgbPicture expected = ReadBmp(folder / "expected.bmp");
  ASSERT_EQ(expected.width, 600);
  int differing = 0;
  for (int y = 450; y < 468; ++y)
    for (int x = 0; x < 600; ++x) differing += play.At(x, y) != expected.Pixel(x, y);
  EXPECT_EQ(differing, 0);
}

}  // namespace
}  // namespace tessaly
