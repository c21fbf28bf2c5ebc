// The editor's tools, cursor, grid and zoom, and its colours by name, driven as an author
// drives them with the keys and the mouse.
#include <gtest/gtest.h>

#include <QAction>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QToolButton>
#include <QTreeWidget>
#include <set>

#include "desktop/editor/board_scroll.h"
#include "desktop/editor/colour_picker.h"
#include "desktop/editor/element_palette.h"
#include "desktop/editor/key_colour_row.h"
#include "editing/colour_names.h"
#include "editing/element_defaults.h"
#include "editing/undo.h"
#include "format/catalogue.h"
#include "frontends/desktop/widgets/editor_fixture.h"

namespace tessaly {
namespace {

using Tiles = std::set<std::pair<int, int>>;

// The tiles of board 2 holding `element`.
Tiles TilesOf(const editing::WorldDocument& document, std::uint8_t element) {
  // Board coordinates start at 1, so both loops run up to and including the play size. A set holds
  // the result so that two boards compare whole: a tile too many fails as surely as one missing.
  Tiles tiles;
  for (int y = 1; y <= kPlayHeight; ++y)
    for (int x = 1; x <= kPlayWidth; ++x)
      if (editing::TileAt(document, 2, x, y).element == element) tiles.insert({x, y});
  return tiles;
}

struct ShapeKeys {
  const char* name;
  Qt::KeyboardModifiers modifiers;
  Qt::Key key;
  Tiles drawn;  // from (3, 3) to (5, 5)
  // The undo label expected once the shape is drawn, which shows that the step is named after the
  // tool.
  const char* step;
};

// Each round previews a shape, draws it, then undoes it, so the next round starts from the same
// board.
TEST(EditorTools, ShapesFromTheKeyboardAreOneStepEachAndEscapeCancels) {
  const Tiles outline = {{3, 3}, {4, 3}, {5, 3}, {3, 4}, {5, 4}, {3, 5}, {4, 5}, {5, 5}};
  Tiles filled = outline;
  filled.insert({4, 4});
  // The corners (3, 3) and (5, 5) give 8 tiles for the outline, 9 with the middle filled, and 3
  // for the diagonal line.
  const std::vector<ShapeKeys> cases = {
      {"rectangle", {}, Qt::Key_R, outline, "Rectangle"},
      {"filled rectangle", Qt::ShiftModifier, Qt::Key_R, filled, "Filled rectangle"},
      {"line", {}, Qt::Key_L, {{3, 3}, {4, 4}, {5, 5}}, "Line"},
  };
  EditorFixture f;
  EditorWindow& editor = f.EditFixture();
  // The baseline the drawn tiles are added to. It is taken before the first shape, so `expected`
  // stays right even if the fixture's board had solid walls of its own.
  const Tiles walls = TilesOf(editor.document(), kSolid);
  for (const ShapeKeys& c : cases) {
    // The round before left the cursor elsewhere, so it is put back on the first corner. The tool
    // key then begins the shape from here.
    editor.canvas().SetCursor({3, 3});
    QTest::keyClick(&editor.canvas(), c.key, c.modifiers);
    f.Keys({Qt::Key_Right, Qt::Key_Right, Qt::Key_Down, Qt::Key_Down});
    EXPECT_EQ(editor.canvas().ShapeTiles().size(), c.drawn.size()) << c.name;
    // The size counts both end tiles: 5 - 3 + 1 = 3 each way.
    EXPECT_TRUE(editor.StatusText().contains("3 x 3")) << editor.StatusText().toStdString();
    EXPECT_EQ(TilesOf(editor.document(), kSolid), walls) << c.name << ": only shown so far";
    f.Keys({Qt::Key_Space});
    Tiles expected = walls;
    expected.insert(c.drawn.begin(), c.drawn.end());
    EXPECT_EQ(TilesOf(editor.document(), kSolid), expected) << c.name;
    EXPECT_EQ(editing::UndoLabel(editor.document()), c.step);
    EXPECT_TRUE(editor.action(ToolObjectName(editor.canvas().Tool()))->isChecked()) << c.name;
    // One undo has to bring back exactly the baseline. Had the shape been recorded tile by tile,
    // seven of the outline's eight tiles would still stand.
    editor.action("editorUndo")->trigger();
    EXPECT_EQ(TilesOf(editor.document(), kSolid), walls) << c.name;
  }
  // Escape drops the shape begun; the tool stays chosen for the next one.
  QTest::keyClick(&editor.canvas(), Qt::Key_R);
  // Had Escape left the shape pending, Space would finish it and draw a wall two tiles wide. The
  // checks below tell that apart from a fresh corner.
  f.Keys({Qt::Key_Right, Qt::Key_Escape, Qt::Key_Space});
  EXPECT_EQ(editor.canvas().Tool(), CanvasTool::kRectangle);
  ASSERT_TRUE(editor.canvas().ShapeCorner());  // Space marked a new corner, drew nothing
  EXPECT_EQ(TilesOf(editor.document(), kSolid), walls);
  // The shapes drawn above were undone one by one, so the world counts as unmodified again.
  EXPECT_FALSE(editor.isWindowModified());
}

TEST(EditorTools, AMouseDragDrawsTheShapeOfTheToolChosen) {
  EditorFixture f;
  EditorWindow& editor = f.EditFixture();
  editor.action("editorToolLine")->trigger();
  EXPECT_EQ(editor.canvas().Tool(), CanvasTool::kLine);
  f.Drag({2, 20}, {9, 20});
  Tiles line;
  for (int x = 2; x <= 9; ++x) line.insert({x, 20});
  Tiles walls = TilesOf(editor.document(), kSolid);
  // Comparing the whole set shows two things: the drag drew the eight tiles from x = 2 to 9, and
  // the board has no solid walls of its own.
  EXPECT_EQ(walls, line);
  editor.action("editorUndo")->trigger();
  EXPECT_TRUE(TilesOf(editor.document(), kSolid).empty());
  EXPECT_EQ(editor.canvas().Tool(), CanvasTool::kLine);  // stays chosen
}

TEST(EditorTools, CtrlClickTheMiddleButtonAndTheSelectionToolMoveTheCursorOnly) {
  EditorFixture f;
  EditorWindow& editor = f.EditFixture();
  f.Drag({1, 1}, {1, 1});  // lays out the canvas at its own size
  // The one-tile drag painted (1, 1) with the pencil. Without this undo the checks for an empty
  // set and an unmodified window would fail in the first round.
  editor.action("editorUndo")->trigger();
  struct Move {
    const char* how;
    Qt::MouseButton button;
    Qt::KeyboardModifiers modifiers;
    CanvasTool tool;
  };
  // The target moves along row 7, from x = 3 to 6, so a click that leaves the cursor where it was
  // is caught in every round.
  int x = 3;
  for (const Move& m :
       {Move{"ctrl-click", Qt::LeftButton, Qt::ControlModifier, CanvasTool::kPencil},
        Move{"middle", Qt::MiddleButton, {}, CanvasTool::kPencil},
        Move{"ctrl-click a shape", Qt::LeftButton, Qt::ControlModifier, CanvasTool::kRectangle},
        Move{"selection tool", Qt::LeftButton, {}, CanvasTool::kSelect}}) {
    editor.canvas().SetTool(m.tool);
    f.Click({x, 7}, m.button, m.modifiers);
    EXPECT_EQ(editor.canvas().Cursor(), QPoint(x, 7)) << m.how;
    // Matters most for the rectangle, where a plain click could begin a shape.
    EXPECT_FALSE(editor.canvas().ShapeCorner()) << m.how;
    EXPECT_TRUE(TilesOf(editor.document(), kSolid).empty()) << m.how;
    EXPECT_FALSE(editor.isWindowModified()) << m.how;
    ++x;
  }
  // Click a spot, then F: the fill starts from what was there, not from a tile just painted.
  editor.canvas().SetTool(CanvasTool::kPencil);
  // Ctrl keeps the pencil from painting (20, 20). A painted tile would be a lone wall, and a fill
  // begun there would have no empty area to spread through.
  f.Click({20, 20}, Qt::LeftButton, Qt::ControlModifier);
  f.Keys({Qt::Key_F});
  EXPECT_GT(TilesOf(editor.document(), kSolid).size(), 100u);
  EXPECT_EQ(editor.canvas().Tool(), CanvasTool::kFill);
}

TEST(EditorView, TheGridAndTheZoomAreKeptForTheNextRun) {
  // The fixture outlives both windows. The inner block ends the first reference along with its
  // window, which is gone after the close and the short wait.
  EditorFixture f;
  {
    EditorWindow& editor = f.EditFixture();
    EXPECT_FALSE(editor.canvas().Grid());
    QTest::keyClick(&editor.canvas(), Qt::Key_G, Qt::ControlModifier);
    EXPECT_TRUE(editor.canvas().Grid());
    struct Step {
      Qt::Key key;
      int zoom;
    };
    // A known start, so that the steps below don't depend on the zoom the window opened with.
    editor.canvas().SetZoom(1);
    // Zoom stops at 4 going up and at 1 going down, so the repeated keys change nothing there.
    // Ctrl+0 sets 0, from which minus goes to 1. The run ends on 3, the value the next window must
    // open with.
    for (const Step& s : {Step{Qt::Key_Equal, 2}, Step{Qt::Key_Equal, 3}, Step{Qt::Key_Equal, 4},
                          Step{Qt::Key_Equal, 4}, Step{Qt::Key_Minus, 3}, Step{Qt::Key_0, 0},
                          Step{Qt::Key_Minus, 1}, Step{Qt::Key_Minus, 1}, Step{Qt::Key_Equal, 2},
                          Step{Qt::Key_Equal, 3}}) {
      QTest::keyClick(&editor.canvas(), s.key, Qt::ControlModifier);
      EXPECT_EQ(editor.canvas().Zoom(), s.zoom) << s.key;
    }
    EXPECT_EQ(editor.canvas().ScaleFactor(), 3);
    editor.close();
    QApplication::processEvents();
    QTest::qWait(1);
  }
  EditorWindow& again = f.Editor();
  EXPECT_TRUE(again.canvas().Grid());
  EXPECT_EQ(again.canvas().Zoom(), 3);
}

TEST(EditorView, CtrlAndTheWheelZoomAboutThePointer) {
  EditorFixture f;
  EditorWindow& editor = f.EditFixture();
  // A fixed window size, small enough that the board at zoom 3 is wider than the view and has to
  // scroll.
  editor.resize(900, 700);
  editor.show();
  QApplication::processEvents();
  editor.canvas().SetZoom(2);
  QApplication::processEvents();
  const QPoint tile(40, 18);
  const QPoint at = f.TileCentre(tile);
  // The canvas grows and shifts under the pointer while the view stays put, so the spot is
  // remembered in the viewport's coordinates. The same canvas point would lie on another tile
  // after the zoom.
  const QPoint inWindow = editor.canvas().mapTo(editor.scroll().viewport(), at);
  // An angle of 120 is one notch of an ordinary wheel, hence one zoom step, from 2 to 3.
  QWheelEvent wheel(at, editor.canvas().mapToGlobal(at), {}, {0, 120}, Qt::NoButton,
                    Qt::ControlModifier, Qt::NoScrollPhase, false);
  QApplication::sendEvent(&editor.canvas(), &wheel);
  EXPECT_EQ(editor.canvas().Zoom(), 3);
  const QPoint under = editor.canvas().mapFrom(editor.scroll().viewport(), inWindow);
  EXPECT_EQ(editor.canvas().TileAt(under), tile);
  EXPECT_GT(editor.scroll().horizontalScrollBar()->value(), 0);
}

TEST(EditorColours, KeysAndDoorsTakeTheKeyColourAsTheirElementNeedsIt) {
  EditorFixture f;
  EditorWindow& editor = f.EditFixture();
  // isVisibleTo() asks whether the row would show if the window did, so the answer doesn't depend
  // on the window being on screen.
  EXPECT_FALSE(editor.keyColours().isVisibleTo(&editor));
  Choose(editor, kDoor);
  EXPECT_TRUE(editor.keyColours().isVisibleTo(&editor));
  // Cyan in the colour row makes a door the cyan key opens.
  editor.colours().ForegroundButton(11)->click();
  // The foreground chosen was 11, light cyan, which is 8 + 3. A door carries its key colour as the
  // background under white: 3 * 16 + 15 = 0x3F.
  EXPECT_EQ(editor.pattern().color, 0x3F);
  EXPECT_EQ(editing::KeyColourOf(kDoor, editor.pattern().color), 3);
  EXPECT_TRUE(editor.keyColours().Button(3)->isChecked());
  editor.keyColours().Button(4)->click();
  EXPECT_EQ(editor.pattern().color, 0x4F);
  f.Keys({Qt::Key_Right, Qt::Key_Space});
  EXPECT_TRUE(editor.StatusText().contains("Door, white on red (4f), the red key's"))
      << editor.StatusText().toStdString();
  Choose(editor, kKey);
  // The same red button gives a key another byte: a key shows its colour as a bright foreground on
  // black, 8 + 4 = 0x0C, against the door's 0x4F.
  editor.keyColours().Button(4)->click();
  EXPECT_EQ(editor.pattern().color, 0x0C);
  // The two bytes differ but must stand for one key colour. The door compared is the one plotted
  // at (31, 12), a step right of the cursor's start.
  EXPECT_EQ(editing::KeyColourOf(kKey, editor.pattern().color),
            editing::KeyColourOf(kDoor, editing::TileAt(editor.document(), 2, 31, 12).color));
  Choose(editor, kSolid);
  EXPECT_FALSE(editor.keyColours().isVisibleTo(&editor));
}

TEST(EditorColours, TheStatusLineNamesColours) {
  struct Case {
    std::uint8_t colour;
    const char* name;
  };
  // The high four bits are the background and the low four the foreground. In 0xC7 the background
  // is 12 = 8 + 4: red, with the top bit read as blinking.
  for (const Case& c : {Case{0x1B, "light cyan on blue"}, Case{0x0F, "white on black"},
                        Case{0xC7, "light grey on red, blinking"}})
    EXPECT_EQ(editing::ColourName(c.colour), c.name);
  EditorFixture f;
  EditorWindow& editor = f.EditFixture();
  // Foreground 11 and background 1 make 1 * 16 + 11 = 27, or 0x1B. A solid wall takes the pair as
  // chosen, unlike a door.
  editor.colours().ForegroundButton(11)->click();
  editor.colours().BackgroundButton(1)->click();
  EXPECT_TRUE(editor.StatusText().contains("pattern: Solid wall, light cyan on blue (1b)"))
      << editor.StatusText().toStdString();
}

}  // namespace
}  // namespace tessaly
