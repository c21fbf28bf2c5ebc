// The editor in the real program under a real X server: opened from the menu, drawn on
// from the keyboard, saved, play-tested and left again, all through the server's keys.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <memory>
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

// A world of three boards, the title board all blue and the third all red, so their
// pictures in the board list are found on the screen; the second has an object that talks.
struct EditorToolsEndToEnd : EditorEndToEnd {
  void SetUp() override {
    if (!session.Ready()) GTEST_SKIP() << "Xvfb or openbox could not be started";
    folder = ScratchDir();
    FixtureWorld fixture;
    fixture.header.WorldName = "E2E";
    Fill(fixture.AddBoard("TITLE"), 0x01);
    FixtureBoard& start = fixture.AddBoard("START");
    start.AddCreatureOn(kObject, 15,
                        FixtureCreature::At(5, 20).WithCode("@keeper\r:touch\rHello there!\r"));
    Fill(fixture.AddBoard("SECOND"), 0x04);
    fixture.header.StartBoard = 1;
    world = folder / "e2e.qor";
    fixture.WriteTo(world);
    session.Start({OwnCopyOfProgram(folder).string(), "--editor", world.string()}, folder);
    editor = FindWindow("Editor");
    ASSERT_FALSE(editor.empty());
    session.Run("timeout 10 xdotool windowactivate --sync " + editor);
    Pause(500);
  }
  static void Fill(FixtureBoard& board, int colour) {
    for (int y = 1; y <= kPlayHeight; ++y)
      for (int x = 1; x <= kPlayWidth; ++x)
        if (x != kPlayWidth / 2 || y != kPlayHeight / 2) board.SetTile(x, y, kSolid, colour);
  }
  void Keys(const std::string& key, int times) {
    for (int i = 0; i < times; ++i) Key(key);
  }
  // The top left of the first block of 20 x 20 pixels all of `colour`.
  static std::optional<std::pair<int, int>> FindBlock(const RgbPicture& grab, unsigned colour) {
    for (int y = 0; y + 20 <= grab.height; ++y)
      for (int x = 0; x + 20 <= grab.width; ++x) {
        bool block = true;
        for (int dy = 0; dy < 20 && block; dy += 4)
          for (int dx = 0; dx < 20 && block; dx += 4) block = grab.Pixel(x + dx, y + dy) == colour;
        if (block && (x == 0 || grab.Pixel(x - 1, y) != colour) &&
            (y == 0 || grab.Pixel(x, y - 1) != colour))
          return std::make_pair(x, y);
      }
    return std::nullopt;
  }
  std::unique_ptr<Game> Saved() {
    static HeadlessPlatform platform;
    auto game = MakeGame(platform.seams());
    if (!LoadWorld(*game, world.string())) return nullptr;
    for (int b = 2; b <= 3; ++b) RedrawBoard(*game, b);
    return game;
  }
  std::string editor;
};

TEST_F(EditorToolsEndToEnd, DrawsARoomFindsAProgramLineReordersByDragAndSaves) {
  // A room with R: from (25, 8) to (35, 16) around the player on (30, 12).
  Keys("Left", 5);
  Keys("Up", 4);
  Key("r");
  Keys("Right", 10);
  Keys("Down", 8);
  Key("space");
  // A wall inside it with L, from (26, 10) to (29, 10).
  Keys("Left", 9);
  Keys("Up", 6);
  Key("l");
  Keys("Right", 3);
  Key("space");

  // Ctrl+F finds the line; Enter opens its program.
  Key("ctrl+f");
  session.Run("xdotool type --delay 50 Hello");
  Key("Return");
  Key("Return");
  const std::string program = FindWindow("Program of object 2 on board 2");
  EXPECT_FALSE(program.empty()) << "the match opened no program";
  Key("Escape");
  Pause(300);

  // The third board dragged above the second in the board list.
  Pause(500);  // the pictures come after a pause
  const RgbPicture grab = Grab(editor, "boards");
  const auto title = FindBlock(grab, 0x000090);
  const auto third = FindBlock(grab, 0x900000);
  ASSERT_TRUE(title && third) << "the boards' pictures are not shown";
  const int row = (third->second - title->second) / 2;
  const int x = third->first + 20;
  const int from = third->second + 20;
  // Just inside the top of the second board's row: the drop goes above it.
  const int to = third->second - row - (row - 45) / 2 + 2;
  // Pressed, moved past the drag distance in steps, held over the drop, released.
  const auto moveTo = [&](int y) {
    session.Run("xdotool mousemove --window " + editor + " " + std::to_string(x) + " " +
                std::to_string(y));
    Pause(100);
  };
  moveTo(from);
  session.Run("xdotool mousedown 1");
  Pause(200);
  for (int y = from - 4; y > to; y -= 4) moveTo(y);
  moveTo(to);
  Pause(300);
  session.Run("xdotool mouseup 1");
  Pause(500);
  session.Run("timeout 10 xdotool windowactivate --sync " + editor);
  Key("ctrl+s");

  std::unique_ptr<Game> game;
  for (int wait = 0; wait < 25; ++wait, Pause(200))
    if ((game = Saved()) && game->board(2).BoardName == "SECOND") break;
  ASSERT_TRUE(game);
  EXPECT_EQ(game->board(2).BoardName, "SECOND") << "the drag did not reorder the boards";
  const Board& room = game->board(3);
  EXPECT_EQ(room.BoardName, "START");
  for (const auto& [x0, y0] : std::vector<std::pair<int, int>>{
           {25, 8}, {35, 8}, {25, 16}, {35, 16}, {30, 8}, {25, 12}, {35, 12}, {30, 16}})
    EXPECT_EQ(room.ElementGrid(x0, y0), kSolid) << x0 << "," << y0;
  for (int x0 = 26; x0 <= 29; ++x0) EXPECT_EQ(room.ElementGrid(x0, 10), kSolid) << x0;
  EXPECT_EQ(room.ElementGrid(31, 11), kEmpty);  // the room is hollow
  EXPECT_EQ(room.ElementGrid(30, 12), kPlayer);
  EXPECT_EQ(room.ElementGrid(5, 20), kObject);
}

}  // namespace
}  // namespace tessaly
