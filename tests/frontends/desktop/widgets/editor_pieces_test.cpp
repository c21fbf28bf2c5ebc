// The editor's widgets that stand without a world document: the canvas over the game's
// renderer, the palette, the colour picker and the world files.
#include <gtest/gtest.h>

#include <QTest>
#include <QToolButton>
#include <QTreeWidget>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>

#include "desktop/editor/board_canvas.h"
#include "desktop/editor/colour_picker.h"
#include "desktop/editor/element_palette.h"
#include "desktop/editor/world_files.h"
#include "desktop/frame_image.h"
#include "display/board_view.h"
#include "format/catalogue.h"
#include "headless/headless.h"
#include "pixels/screen.h"
#include "play/make_game.h"
#include "play/world_reader.h"
#include "state/game.h"
#include "support/result_checks.h"
#include "support/test_paths.h"
#include "support/world_fixture.h"

namespace tessaly {
namespace {

using namespace testing;

// A board with a yellow wall, a line pair, an object showing '@' and a blinking red gem.
FixtureWorld BusyWorld() {
  // Boards are numbered here by the order they are added, from 0, so StartBoard = 1 below means
  // START. The game and the editor count from 1, which is why the tests show this same board as
  // board 2.
  FixtureWorld world;
  world.AddBoard("TITLE");
  FixtureBoard& start = world.AddBoard("START");
  start.SetTile(10, 5, kNormal, 14);
  start.SetTile(20, 7, kLine, 15);
  start.SetTile(21, 7, kLine, 15);
  // 0x8C is the blink bit 0x80 with colour 12 on a black background, so the picture also covers
  // how a blinking tile is drawn.
  start.SetTile(40, 20, kGem, 0x8C);
  // The first parameter becomes the creature's P1, which the save test later reads back from slot
  // 2 of this board.
  start.AddCreatureOn(kObject, 15, FixtureCreature::At(5, 5).WithParameters('@'));
  world.header.StartBoard = 1;
  return world;
}

struct LoadedGame {
  // The platform is declared before the game because members are built in order and destroyed in
  // reverse: the game is made from the platform's seams and must go first.
  HeadlessPlatform platform;
  std::unique_ptr<Game> game = MakeGame(platform.seams());
  explicit LoadedGame(const FixtureWorld& world) {
    // ASSERT macros return from the function and cannot be used in a constructor, so a failed load
    // is recorded here and the test carries on.
    EXPECT_TRUE(LoadWorld(*game, world.Bytes(), "busy.qor"));
  }
};

TEST(EditorCanvas, DrawsTheBoardExactlyAsTheGameDrawsItInPlay) {
  LoadedGame loaded(BusyWorld());
  Game& game = *loaded.game;
  BoardCanvas canvas;
  canvas.Show(game, 2);
  NewGame(game);  // the game itself draws the start board, the player shown
  FrameImage frame;
  frame.Update(game.screen.FrameAll, game.screen.palette);
  // 60 columns of 10 pixels by 25 rows of 18 pixels make 600 by 450, so the copy keeps the board
  // and cuts off the rest of the frame. Both pictures are brought to one format because QImage
  // finds images of different formats unequal.
  const QImage played = frame.image().copy(0, 0, 600, 450).convertToFormat(QImage::Format_RGB32);
  EXPECT_EQ(canvas.BoardImage().convertToFormat(QImage::Format_RGB32), played);
}

TEST(EditorCanvas, ShowsThePlayerWhereTheTitleWouldHideIt) {
  LoadedGame loaded(BusyWorld());
  BoardCanvas canvas;
  canvas.Show(*loaded.game, 2);
  // RGB32 gives each pixel as one 32-bit value, and the mask below drops its top byte. Tile (30,
  // 12) starts at pixel ((30 - 1) * 10, (12 - 1) * 18) = (290, 198), a corner that the player's
  // glyph leaves in the background colour.
  const QImage image = canvas.BoardImage().convertToFormat(QImage::Format_RGB32);
  // The player at (30, 12) is white on blue: its cell has blue background pixels.
  EXPECT_EQ(image.pixel(29 * 10, 11 * 18) & 0xFFFFFF, 0x000090u);
}

TEST(EditorCanvas, ScalesByAWholeFactorAndMapsPointsToTiles) {
  LoadedGame loaded(BusyWorld());
  BoardCanvas canvas;
  canvas.Show(*loaded.game, 2);
  // 1300 / 600 and 1000 / 450 are both a little over 2, so the factor is 2, the board takes 1200
  // by 900 and the remainder is margin.
  canvas.resize(1300, 1000);
  EXPECT_EQ(canvas.ScaleFactor(), 2);
  const QRect board = canvas.BoardRect();
  EXPECT_EQ(board.size(), QSize(1200, 900));
  EXPECT_EQ(canvas.TileAt(board.topLeft()), QPoint(1, 1));
  // At factor 2 a tile is 20 by 36 pixels. The offset (199, 144) gives 199 / 20 = 9 and 144 / 36 =
  // 4, hence tile (10, 5) counting from 1; 199 is the last pixel column of that tile.
  EXPECT_EQ(canvas.TileAt(board.topLeft() + QPoint(2 * 10 * 9 + 19, 2 * 18 * 4)), QPoint(10, 5));
  // QRect's bottomRight is the last pixel inside the rectangle, so it still belongs to the last
  // tile, while a point one pixel outside the top left corner has no tile.
  EXPECT_EQ(canvas.TileAt(board.bottomRight()), QPoint(60, 25));
  EXPECT_EQ(canvas.TileAt(board.topLeft() - QPoint(1, 1)), std::nullopt);
  // 460 / 450 is the tighter ratio and rounds down to 1.
  canvas.resize(700, 460);
  EXPECT_EQ(canvas.ScaleFactor(), 1);
}

// Each request the canvas makes, with its tile, in order.
struct Requests {
  std::vector<std::pair<std::string, QPoint>> made;
  // The callbacks hold this object's address, so it must stay in place for as long as the canvas
  // may call them.
  void Attach(BoardCanvas& canvas) {
    canvas.onPlot = [this](QPoint t) { made.push_back({"plot", t}); };
    canvas.onFill = [this](QPoint t) { made.push_back({"fill", t}); };
    canvas.onClear = [this](QPoint t) { made.push_back({"clear", t}); };
    canvas.onEdit = [this](QPoint t) { made.push_back({"edit", t}); };
    canvas.onPick = [this](QPoint t) { made.push_back({"pick", t}); };
    // Taking back carries no tile and is recorded with (0, 0), which cannot be confused with a
    // tile because those start at (1, 1).
    canvas.onTakeBackClick = [this] { made.push_back({"take back", {}}); };
  }
};

using Made = std::vector<std::pair<std::string, QPoint>>;

TEST(EditorCanvas, KeysMoveTheCursorWithinTheBoardAndAskForChanges) {
  BoardCanvas canvas;
  Requests requests;
  requests.Attach(canvas);
  // No game is shown in this canvas: the cursor and the requests work without one. From (2, 1) the
  // first Left reaches (1, 1), and the second Left and the Up are held at the edge.
  canvas.SetCursor({2, 1});
  QTest::keyClick(&canvas, Qt::Key_Left);
  QTest::keyClick(&canvas, Qt::Key_Left);  // stays on the board's edge
  QTest::keyClick(&canvas, Qt::Key_Up);
  EXPECT_EQ(canvas.Cursor(), QPoint(1, 1));
  QTest::keyClick(&canvas, Qt::Key_Down);
  QTest::keyClick(&canvas, Qt::Key_Space);
  QTest::keyClick(&canvas, Qt::Key_F);
  QTest::keyClick(&canvas, Qt::Key_Delete);
  QTest::keyClick(&canvas, Qt::Key_Return);
  QTest::keyClick(&canvas, Qt::Key_C);
  const QPoint at(1, 2);
  // Only five requests are listed, so the arrow keys and SetCursor must not make any while drawing
  // is off.
  EXPECT_EQ(requests.made,
            (Made{{"plot", at}, {"fill", at}, {"clear", at}, {"edit", at}, {"pick", at}}));
  // A position outside the board is brought to the nearest tile, here the bottom right one,
  // instead of being refused.
  canvas.SetCursor({99, 99});
  EXPECT_EQ(canvas.Cursor(), QPoint(60, 25));
}

TEST(EditorCanvas, TabDrawsOnEveryTileTheCursorMovesTo) {
  BoardCanvas canvas;
  Requests requests;
  requests.Attach(canvas);
  canvas.SetCursor({5, 5});
  // Switching drawing on plots the tile under the cursor at once, which accounts for (5, 5). The
  // second Tab plots nothing, nor does the move to (7, 6) after it.
  QTest::keyClick(&canvas, Qt::Key_Tab);
  EXPECT_TRUE(canvas.Drawing());
  QTest::keyClick(&canvas, Qt::Key_Right);
  QTest::keyClick(&canvas, Qt::Key_Down);
  QTest::keyClick(&canvas, Qt::Key_Tab);
  QTest::keyClick(&canvas, Qt::Key_Right);
  EXPECT_FALSE(canvas.Drawing());
  EXPECT_EQ(requests.made, (Made{{"plot", {5, 5}}, {"plot", {6, 5}}, {"plot", {6, 6}}}));
}

TEST(EditorCanvas, ShiftArrowsSelectARectangleThatAPlainArrowDrops) {
  BoardCanvas canvas;
  canvas.SetCursor({10, 10});
  QTest::keyClick(&canvas, Qt::Key_Right, Qt::ShiftModifier);
  QTest::keyClick(&canvas, Qt::Key_Right, Qt::ShiftModifier);
  QTest::keyClick(&canvas, Qt::Key_Up, Qt::ShiftModifier);
  ASSERT_TRUE(canvas.Selection());
  // The cursor ends at (12, 9) with the anchor still at (10, 10), so the corners have to be sorted
  // to give rows 9 to 10. Both corners belong to the selection, which is 3 by 2 tiles.
  EXPECT_EQ(*canvas.Selection(), QRect(QPoint(10, 9), QPoint(12, 10)));
  QTest::keyClick(&canvas, Qt::Key_Left);
  EXPECT_FALSE(canvas.Selection());
}

TEST(EditorCanvas, ADragPlotsEveryTileOnItsWayAndADoubleClickTakesItsClickBack) {
  LoadedGame loaded(BusyWorld());
  BoardCanvas canvas;
  canvas.Show(*loaded.game, 2);
  // At exactly 600 by 450 the factor is 1 and the board fills the widget, so centre() can turn a
  // tile into a widget point with no margin to add: tile (3, 3) gives (25, 45).
  canvas.resize(600, 450);
  Requests requests;
  requests.Attach(canvas);
  const auto centre = [](int x, int y) { return QPoint((x - 1) * 10 + 5, (y - 1) * 18 + 9); };
  QTest::mousePress(&canvas, Qt::LeftButton, {}, centre(3, 3));
  // The event names no changed button but the left one as held, as a move during a drag does. It
  // jumps from tile 3 to tile 6 in one step, so the canvas itself has to fill in tiles 4 and 5.
  QMouseEvent move(QEvent::MouseMove, centre(6, 3), canvas.mapToGlobal(centre(6, 3)), Qt::NoButton,
                   Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(&canvas, &move);
  QTest::mouseRelease(&canvas, Qt::LeftButton, {}, centre(6, 3));
  EXPECT_EQ(requests.made,
            (Made{{"plot", {3, 3}}, {"plot", {4, 3}}, {"plot", {5, 3}}, {"plot", {6, 3}}}));
  requests.made.clear();
  QTest::mouseClick(&canvas, Qt::LeftButton, {}, centre(8, 8));
  QTest::mouseDClick(&canvas, Qt::LeftButton, {}, centre(8, 8));
  // The take-back comes before the edit, so a handler can undo the first click's plot before it
  // opens the tile.
  EXPECT_EQ(requests.made, (Made{{"plot", {8, 8}}, {"take back", {}}, {"edit", {8, 8}}}));
}

TEST(EditorPalette, ShowsEveryElementOnceWithItsGlyphAndAClickChoosesIt) {
  ElementPalette palette;
  std::map<int, int> shown;
  QTreeWidgetItem* door = nullptr;
  // The tree has two levels, groups and their elements, and each element item carries its id in
  // UserRole. Counting by id makes an element listed under two groups show up as 2.
  for (int g = 0; g < palette.topLevelItemCount(); ++g) {
    QTreeWidgetItem* group = palette.topLevelItem(g);
    for (int i = 0; i < group->childCount(); ++i) {
      QTreeWidgetItem* item = group->child(i);
      const int element = item->data(0, Qt::UserRole).toInt();
      ++shown[element];
      EXPECT_FALSE(item->icon(0).isNull()) << element;
      if (element == kDoor) door = item;
    }
  }
  EXPECT_EQ(palette.topLevelItemCount(), 4);
  for (int id = 0; id <= kSegment; ++id) {
    // Ids without a name are gaps in the catalogue and need no item; one that was listed all the
    // same would upset the total below.
    if (ElementName(id).empty()) continue;
    EXPECT_EQ(shown[id], 1) << ElementName(id);
  }
  for (int id = kBlueText; id <= kWhiteText; ++id) EXPECT_EQ(shown[id], 1) << id;
  // Looking up a missing id above adds it to the map with a count of 0, but that lookup has
  // already failed its own check. The total therefore serves to catch extra entries.
  EXPECT_EQ(shown.size(), 41u + 7u);  // nothing but the catalogue's elements

  // -1 cannot come from the callback's unsigned byte, so it marks that nothing has been chosen.
  int chosen = -1;
  palette.onChosen = [&chosen](std::uint8_t e) { chosen = e; };
  ASSERT_NE(door, nullptr);
  // Emitting the tree's signal runs the click handler without needing the item's place on screen.
  emit palette.itemClicked(door, 0);
  EXPECT_EQ(chosen, kDoor);
  EXPECT_EQ(palette.Chosen(), kDoor);
  palette.ShowChosen(kGem);
  EXPECT_EQ(palette.currentItem()->data(0, Qt::UserRole).toInt(), kGem);
}

TEST(EditorColours, ForegroundAndBackgroundMakeOneColourByte) {
  ColourPicker picker;
  std::vector<int> picked;
  picker.onPicked = [&picked](std::uint8_t c) { picked.push_back(c); };
  // The high digit is the background and the low digit the foreground: 0x1F is 15 on 1. Showing a
  // colour must not report it as picked, since the list below holds only the two clicks.
  picker.ShowColour(0x1F);
  EXPECT_TRUE(picker.ForegroundButton(15)->isChecked());
  EXPECT_TRUE(picker.BackgroundButton(1)->isChecked());
  picker.ForegroundButton(14)->click();
  picker.BackgroundButton(4)->click();
  // Each click replaces one half and keeps the other: foreground 14 turns 0x1F into 0x1E, then
  // background 4 turns that into 0x4E.
  EXPECT_EQ(picked, (std::vector<int>{0x1E, 0x4E}));
  EXPECT_FALSE(picker.ForegroundButton(15)->isChecked());
}

TEST(EditorWorldFiles, SaveAndOpenAsAWorldFileOrAsItsSource) {
  const auto folder = ScratchDir();
  HeadlessPlatform platform;
  const std::vector<std::uint8_t> bytes = BusyWorld().Bytes();
  for (const char* name : {"busy.qor", "busy.toml"}) {
    SCOPED_TRACE(name);
    const std::string path = (folder / name).string();
    ASSERT_TRUE(testing::Succeeded(WriteWorldFromEditor(path, bytes, platform)));
    EXPECT_EQ(platform.synced.front(), path + ".tmp1") << "through a synced temporary file";
    // The list is emptied so that front() in the second pass is that pass's own temporary file.
    platform.synced.clear();
    const auto read = ReadWorldForEditing(path);
    ASSERT_TRUE(read) << read.reason();
    // The source builds the same world again.
    LoadedGame original(BusyWorld());
    // The comparison is between two loaded games, not between bytes, so it holds for both the
    // binary file and the text source.
    HeadlessPlatform again;
    auto game = MakeGame(again.seams());
    ASSERT_TRUE(LoadWorld(*game, *read, name));
    for (int b = 1; b <= 2; ++b) {
      RedrawBoard(*game, b);
      RedrawBoard(*original.game, b);
      EXPECT_EQ(game->board(b).ElementGrid, original.game->board(b).ElementGrid);
      EXPECT_EQ(game->creature(b, 2).P1, original.game->creature(b, 2).P1);
    }
  }
  // The extension is matched without regard to case.
  EXPECT_TRUE(IsWorldSourcePath("x/World.TOML"));
  EXPECT_FALSE(IsWorldSourcePath("x/world.qor"));
}

TEST(EditorWorldFiles, FailuresSayWhyAndLeaveTheOldFile) {
  const auto folder = ScratchDir();
  HeadlessPlatform platform;
  const auto none = ReadWorldForEditing((folder / "none.qor").string());
  EXPECT_FALSE(none);
  EXPECT_NE(none.reason().find("does not exist"), std::string::npos) << none.reason();
  // The unnamed stream closes at the end of the statement, so the text is on disk before it is
  // read. The bracket left open on its first line is what the reason must point to as bad.toml:1.
  std::ofstream(folder / "bad.toml") << "[world\nname = 3\n";
  const auto bad = ReadWorldForEditing((folder / "bad.toml").string());
  EXPECT_FALSE(bad);
  EXPECT_NE(bad.reason().find("bad.toml:1"), std::string::npos) << bad.reason();

  const std::string kept = (folder / "kept.qor").string();
  ASSERT_TRUE(testing::Succeeded(WriteWorldFromEditor(kept, {1, 2, 3}, platform)));
  // The failure strikes at the sync, before the temporary file replaces the old one. The old file
  // therefore keeps its 3 bytes rather than the new 2, and the temporary file is removed.
  platform.syncFailure = "the disk is gone";
  EXPECT_EQ(WriteWorldFromEditor(kept, {4, 5}, platform).reason(), "the disk is gone");
  EXPECT_EQ(std::filesystem::file_size(kept), 3u);
  EXPECT_FALSE(std::filesystem::exists(kept + ".tmp1"));
  EXPECT_FALSE(WriteWorldFromEditor((folder / "missing" / "w.qor").string(), {1}, platform));
}

}  // namespace
}  // namespace tessaly
