// The real program under a real X server: keys go in through the server and the window
// is grabbed from the screen.
#include <gtest/gtest.h>

#include <signal.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <thread>
#include <vector>

#include "format/catalogue.h"
#include "format/world_header_io.h"
#include "frontends/desktop/end_to_end/x_session.h"
#include "support/run_program.h"
#include "support/test_paths.h"
#include "support/world_fixture.h"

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

// The game's screen of two grabs is the same to the pixel.
bool SameScreen(const ScreenGrab& a, const ScreenGrab& b) {
  if (a.window.width != 600 || b.window.width != 600) return false;
  for (int y = 0; y < 468; ++y)
    for (int x = 0; x < 600; ++x)
      if (a.At(x, y) != b.At(x, y)) return false;
  return true;
}

struct EndToEnd : ::testing::Test {
  void SetUp() override {
    if (!session.Ready()) GTEST_SKIP() << "Xvfb or openbox could not be started";
    folder = ScratchDir();
    world = WriteWorld(folder);
    StartOwnCopy();
  }
  void StartProgram(const std::filesystem::path& program) {
    program_ = session.Start({program.string(), world.string()}, folder);
    window =
        session.Run("timeout 60 xdotool search --sync --onlyvisible --name '^Tessaly$' | head -1");
    while (!window.empty() && window.back() == '\n') window.pop_back();
    ASSERT_FALSE(window.empty());
    Activate(window);
    Pause(500);
  }
  void Activate(const std::string& id) {
    session.Run("timeout 10 xdotool windowactivate --sync " + id);
  }
  ScreenGrab Grab(const std::string& name) {
    const auto path = folder / (name + ".ppm");
    session.Run("import -window " + window + " -depth 8 ppm:" + path.string());
    ScreenGrab grab{ReadPpm(path)};
    grab.top = grab.window.height - 468;
    return grab;
  }
  void Key(const std::string& key) { session.Run("xdotool key " + key); }
  // The program keeps its settings and replays beside itself: a copy in the test's folder
  // reads none that anyone left beside the build's.
  void StartOwnCopy() { StartProgram(OwnCopyOfProgram(folder)); }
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
  pid_t program_ = 0;
};

// The player one tile east of the entry of the start board.
bool MovedEast(const ScreenGrab& g) {
  return g.window.width == 600 && g.CellHas(30, 11, kWhite) && g.CellHas(30, 11, kBlue) &&
         !g.CellHas(29, 11, kBlue);
}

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
  const ScreenGrab play = GrabWhen("play", MovedEast);
  EXPECT_TRUE(MovedEast(play));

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

struct PauseWhenInactive : EndToEnd {
  void SetUp() override {
    if (!session.Ready()) GTEST_SKIP() << "Xvfb or openbox could not be started";
    folder = ScratchDir();
    world = WriteWorld(folder);
    std::ofstream(folder / "Tessaly.ini") << "[Options]\nPauseWhenInactive=true\n";
    StartOwnCopy();
  }
  // Grabs until the screen differs from `before`, three seconds at most.
  bool ChangesFrom(const ScreenGrab& before, const std::string& name) {
    for (int wait = 0; wait < 15; ++wait) {
      if (!SameScreen(Grab(name), before)) return true;
      Pause(200);
    }
    return false;
  }
};

TEST_F(PauseWhenInactive, TheGameStandsStillBehindAnotherWindowAndGoesOnInFront) {
  Key("p");
  // On its entry tile the player blinks while the game runs.
  const ScreenGrab entry = GrabWhen("entry", [](const ScreenGrab& g) {
    return g.window.width == 600 && g.CellHas(9, 4, kYellow);
  });
  ASSERT_TRUE(ChangesFrom(entry, "blinking"));

  session.Start({"xmessage", "-geometry", "+900+700", "elsewhere"}, folder);
  std::string other =
      session.Run("timeout 20 xdotool search --sync --onlyvisible --name '^xmessage$' | head -1");
  while (!other.empty() && other.back() == '\n') other.pop_back();
  ASSERT_FALSE(other.empty());
  Activate(other);
  Pause(400);
  const ScreenGrab behind = Grab("behind");
  for (int look = 0; look < 6; ++look) {
    Pause(250);
    EXPECT_TRUE(SameScreen(Grab("still"), behind)) << "look " << look;
  }

  Activate(window);
  EXPECT_TRUE(ChangesFrom(behind, "again"));
}

std::string ReadText(const std::filesystem::path& path) {
  std::ifstream file(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(file), {}};
}

struct EndedBySignal : EndToEnd {
  void SetUp() override {
    if (!session.Ready()) GTEST_SKIP() << "Xvfb or openbox could not be started";
    folder = ScratchDir();
    world = WriteWorld(folder);
    StartOwnCopy();
  }
};

// A kill, a logout or a shutdown ends the program as Quit does: the game just played is
// recorded, and the window's place is kept for the next start.
TEST_F(EndedBySignal, SigtermKeepsTheReplayAndTheWindowSettings) {
  Key("p");
  GrabWhen("start",
           [](const ScreenGrab& g) { return g.window.width == 600 && g.CellHas(9, 4, kYellow); });
  Key("Right");
  ASSERT_TRUE(MovedEast(GrabWhen("play", MovedEast)));
  const auto settings = folder / "Tessaly.ini";
  const std::string before = ReadText(settings);
  ASSERT_FALSE(before.empty()) << "the load writes the settings";
  session.Run("timeout 10 xdotool windowmove --sync " + window + " 170 130");
  Pause(300);

  ASSERT_EQ(kill(program_, SIGTERM), 0);
  // Its own end, not the signal's (the sanitizers may make its status 1: the system's
  // message bus library leaks at exit).
  EXPECT_TRUE(session.WaitForExit(program_, 30).has_value()) << "the program quits itself";
  EXPECT_NE(ReadText(settings), before) << "the window's new place is kept";

  std::vector<std::filesystem::path> replays;
  if (std::filesystem::is_directory(folder / "replays"))
    for (const auto& entry : std::filesystem::directory_iterator(folder / "replays"))
      replays.push_back(entry.path());
  ASSERT_EQ(replays.size(), 1u);
  const auto shown = folder / "replayed.bmp";
  const auto run = RunProgram(
      "tessaly-run", {"--replay", replays[0].string(), "--screenshot", shown.string()}, folder);
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_TRUE(MovedEast(ScreenGrab{ReadBmp(shown), 0})) << "the replay plays the game";
}

// A saved game on ten health, a lion four tiles east that bites at once: one bite kills.
struct RewindAfterDeath : EndToEnd {
  void SetUp() override {
    if (!session.Ready()) GTEST_SKIP() << "Xvfb or openbox could not be started";
    folder = ScratchDir();
    FixtureWorld game;
    game.header.StartBoard = 1;
    game.header.health = 10;
    game.header.SavedGameMark = kSavedGameMark;
    game.AddBoard("TITLE");
    game.AddBoard("DEN").AddCreatureOn(kLion, 0x0C,
                                       FixtureCreature::At(34, 12).WithCycle(2).WithParameters(9));
    world = folder / "den.sav";
    game.WriteTo(world);
    StartOwnCopy();
  }
};

// Dies to the lion, holds R until before the bite, and walks away west: the game recorded
// is the one finally played, where the player lives.
TEST_F(RewindAfterDeath, HoldingRUndoesTheBiteAndThePlayerWalksOn) {
  Key("Down");
  Pause(3000);
  session.Run("xdotool keydown r");
  Pause(4000);
  session.Run("xdotool keyup r");
  for (int step = 0; step < 6; ++step) {
    Key("Left");
    Pause(150);
  }
  Pause(500);
  ASSERT_EQ(kill(program_, SIGTERM), 0);
  EXPECT_TRUE(session.WaitForExit(program_, 30).has_value());

  std::vector<std::filesystem::path> replays;
  if (std::filesystem::is_directory(folder / "replays"))
    for (const auto& entry : std::filesystem::directory_iterator(folder / "replays"))
      replays.push_back(entry.path());
  ASSERT_EQ(replays.size(), 1u);
  const auto run =
      RunProgram("tessaly-run", {"--replay", replays[0].string(), "--state", "-"}, folder);
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_NE(run.out.find("\"GameOver\": false"), std::string::npos) << run.out.substr(0, 300);
  EXPECT_NE(run.out.find("\"health\": 10,"), std::string::npos) << run.out.substr(0, 300);
}

}  // namespace
}  // namespace tessaly
