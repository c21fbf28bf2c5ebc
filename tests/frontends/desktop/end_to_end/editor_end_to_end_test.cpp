// The editor in the real program under a real X server: opened from the menu, drawn on
// from the keyboard, saved, play-tested and left again, all through the server's keys.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <optional>
#include <thread>
#include <utility>

#include "display/board_view.h"
#include "format/catalogue.h"
#include "frontends/desktop/end_to_end/x_session.h"
#include "headless/headless.h"
#include "play/make_game.h"
#include "play/world_reader.h"
#include "state/game.h"
#include "support/run_program.h"
#include "support/test_paths.h"
#include "support/world_fixture.h"

namespace tessaly {
namespace {

using namespace testing;

void Pause(int milliseconds) {
  std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
}

std::string FirstLine(std::string text) {
  const auto end = text.find('\n');
  return end == std::string::npos ? text : text.substr(0, end);
}

struct EditorEndToEnd : ::testing::Test {
  void SetUp() override {
    if (!session.Ready()) GTEST_SKIP() << "Xvfb or openbox could not be started";
    folder = ScratchDir();
    FixtureWorld fixture;
    fixture.header.WorldName = "E2E";
    fixture.AddBoard("TITLE");
    fixture.AddBoard("START").SetTile(10, 5, kNormal, 14);
    fixture.header.StartBoard = 1;
    world = folder / "e2e.qor";
    fixture.WriteTo(world);
    session.Start({OwnCopyOfProgram(folder).string(), world.string()}, folder);
    player = FindWindow("^Tessaly$");
    ASSERT_FALSE(player.empty());
    session.Run("timeout 10 xdotool windowactivate --sync " + player);
    Pause(500);
  }
  std::string FindWindow(const std::string& name) {
    return FirstLine(
        session.Run("timeout 20 xdotool search --sync --onlyvisible --name '" + name + "'"));
  }
  void Key(const std::string& key) {
    session.Run("xdotool key " + key);
    Pause(150);
  }
  RgbPicture Grab(const std::string& window, const std::string& name) {
    const auto path = folder / (name + ".ppm");
    session.Run("import -window " + window + " -depth 8 ppm:" + path.string());
    return ReadPpm(path);
  }
  // Grabs until `shown` holds, five seconds at most.
  template <typename Test>
  RgbPicture GrabWhen(const std::string& window, const std::string& name, Test shown) {
    RgbPicture grab = Grab(window, name);
    for (int wait = 0; wait < 25 && !shown(grab); ++wait) {
      Pause(200);
      grab = Grab(window, name);
    }
    return grab;
  }
  // The tile of board 2 in the world file as the game loads it.
  int SavedElement(int x, int y) {
    HeadlessPlatform platform;
    auto game = MakeGame(platform.seams());
    if (!LoadWorld(*game, world.string())) return -1;
    RedrawBoard(*game, 2);
    return game->board(2).ElementGrid(x, y);
  }

  XSession session;
  std::filesystem::path folder, world;
  std::string player;
};

bool Same(const RgbPicture& a, const RgbPicture& b) {
  return a.width == b.width && a.height == b.height && a.rgb == b.rgb;
}

constexpr unsigned kStatusBlue = 0x000090;
constexpr unsigned kYellow = 0xFFFF00;

// The top left pixel of the first cell (10 x 18) filled with `colour`, no more of it on
// either side: a solid wall's cell, where the glyph of a normal wall has gaps.
std::optional<std::pair<int, int>> FindFilledCell(const RgbPicture& grab, unsigned colour) {
  const auto runAt = [&](int x, int y) {
    if (x > 0 && grab.Pixel(x - 1, y) == colour) return false;
    for (int i = 0; i < 10; ++i)
      if (grab.Pixel(x + i, y) != colour) return false;
    return x + 10 >= grab.width || grab.Pixel(x + 10, y) != colour;
  };
  for (int y = 0; y + 18 <= grab.height; ++y)
    for (int x = 0; x + 10 <= grab.width; ++x) {
      bool filled = true;
      for (int row = 0; row < 18 && filled; ++row) filled = runAt(x, y + row);
      if (filled) return std::make_pair(x, y);
    }
  return std::nullopt;
}

// A pixel row of the game's status line: blue across most of the screen.
bool StatusRow(const RgbPicture& grab, int y) {
  int blue = 0;
  for (int x = 0; x < grab.width; ++x) blue += grab.Pixel(x, y) == kStatusBlue;
  return blue >= 300;
}

// The bounds of the pixels that differ between two grabs of one size, the status line's
// rows left out (its counters change as play starts).
struct Box {
  int left = 1 << 20, top = 1 << 20, right = -1, bottom = -1;
  int Width() const { return right < 0 ? 0 : right - left + 1; }
  int Height() const { return bottom < 0 ? 0 : bottom - top + 1; }
};
Box Differing(const RgbPicture& a, const RgbPicture& b) {
  Box box;
  for (int y = 0; y < std::min(a.height, b.height); ++y) {
    if (StatusRow(a, y) || StatusRow(b, y)) continue;
    for (int x = 0; x < std::min(a.width, b.width); ++x) {
      if (a.Pixel(x, y) == b.Pixel(x, y)) continue;
      box.left = std::min(box.left, x);
      box.right = std::max(box.right, x);
      box.top = std::min(box.top, y);
      box.bottom = std::max(box.bottom, y);
    }
  }
  return box;
}

TEST_F(EditorEndToEnd, OpensFromTheMenuDrawsSavesPlayTestsAndReturns) {
  // Alt gives the menu bar the keyboard; Left goes round from File to Editor, the last item.
  Key("alt");
  Key("Left");
  Key("Return");
  const std::string editor = FindWindow("Editor");
  ASSERT_FALSE(editor.empty()) << "the Editor command opened no window";
  EXPECT_NE(session.Run("xdotool getwindowname " + editor).find("e2e.qor"), std::string::npos);
  session.Run("timeout 10 xdotool windowactivate --sync " + editor);
  Pause(300);

  // The cursor starts on the player's tile; one step east and Space plots a solid wall.
  Key("Right");
  Key("space");
  Key("ctrl+s");
  for (int wait = 0; wait < 25 && SavedElement(31, 12) != kSolid; ++wait) Pause(200);
  EXPECT_EQ(SavedElement(31, 12), kSolid);
  EXPECT_EQ(SavedElement(10, 5), kNormal);

  Key("Left");
  Key("Left");
  const RgbPicture editing = Grab(editor, "editing");
  Key("F5");
  const RgbPicture playing =
      GrabWhen(editor, "playing", [&](const RgbPicture& g) { return !Same(g, editing); });
  ASSERT_FALSE(Same(playing, editing)) << "F5 showed no game";
  // The arrows move the test game's player.
  Pause(500);
  const RgbPicture standing = Grab(editor, "standing");
  for (int step = 0; step < 3; ++step) Key("Up");
  const auto wall = FindFilledCell(standing, kYellow);
  ASSERT_TRUE(wall) << "the solid wall plotted at (31, 12)";
  // The player, from (29, 12), two cells west of the wall, three cells up.
  const auto arrived = [&](const RgbPicture& g) {
    const Box change = Differing(g, standing);
    return change.left == wall->first - 20 && change.top == wall->second - 3 * 18;
  };
  const RgbPicture moved = GrabWhen(editor, "moved", arrived);
  EXPECT_TRUE(arrived(moved)) << "wall at " << wall->first << "," << wall->second
                              << "; changed from " << Differing(moved, standing).left << ","
                              << Differing(moved, standing).top;
  EXPECT_LE(Differing(moved, standing).Width(), 10) << "nothing else changed";

  Key("Escape");
  const RgbPicture back =
      GrabWhen(editor, "back", [&](const RgbPicture& g) { return Same(g, editing); });
  EXPECT_TRUE(Same(back, editing)) << "the editor is not as it was before the play-test";
  // The play-test saved nothing.
  EXPECT_EQ(SavedElement(29, 12), kEmpty);
}

}  // namespace
}  // namespace tessaly
