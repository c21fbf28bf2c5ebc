// The editor window driven as an author drives it, from the main window's Editor command
// to a saved file that loads with what was drawn.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>
#include <QToolButton>
#include <QTreeWidget>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>

#include "desktop/cheat_window.h"
#include "desktop/editor/board_canvas.h"
#include "desktop/editor/board_info_dialog.h"
#include "desktop/editor/board_list.h"
#include "desktop/editor/colour_picker.h"
#include "desktop/editor/creature_dialog.h"
#include "desktop/editor/editor_window.h"
#include "desktop/editor/element_palette.h"
#include "desktop/editor/findings_list.h"
#include "desktop/editor/play_test_view.h"
#include "desktop/editor/program_editor.h"
#include "desktop/editor/program_text_edit.h"
#include "desktop/loop_driver.h"
#include "desktop/screen_view.h"
#include "display/board_view.h"
#include "editing/board_editing.h"
#include "editing/element_defaults.h"
#include "editing/tile_editing.h"
#include "editing/undo.h"
#include "format/catalogue.h"
#include "frontends/desktop/widgets/editor_fixture.h"
#include "frontends/desktop/widgets/shell_fixture.h"
#include "play/make_game.h"
#include "play/world_reader.h"
#include "source/world_decompile.h"
#include "source/world_source.h"
#include "state/game.h"
#include "state/keyboard.h"
#include "support/run_program.h"
#include "support/world_fixture.h"

namespace tessaly {
namespace {

// Takes both branches of the command in one run, first with no world loaded in the main window,
// then with the fixture's world open there.
TEST(EditorWindowCommand, OpensANewWorldWhenNoneIsLoadedAndTheLoadedOneOtherwise) {
  EditorFixture f;
  f.window->action("mnuEditor")->trigger();
  f.Passes(1);
  EditorWindow& fresh = f.Editor();
  EXPECT_TRUE(fresh.isVisible());
  EXPECT_TRUE(fresh.windowTitle().contains("Editor"));
  EXPECT_TRUE(fresh.windowTitle().contains("Untitled"));
  EXPECT_EQ(fresh.document().BoardCount(), 2);
  // Boards count from 1, so a new world opens on its second board, not on the first.
  EXPECT_EQ(fresh.CurrentBoard(), 2);
  EXPECT_TRUE(f.platform.messageBoxes.empty());
  // The first editor has to be gone before the command runs again, or Editor() could hand back the
  // old window. `fresh` must not be used after the wait.
  fresh.close();
  QApplication::processEvents();  // the closed editor goes
  QTest::qWait(1);

  f.Open(f.WriteWorld());
  f.window->action("mnuEditor")->trigger();
  f.Passes(1);
  EditorWindow& loaded = f.Editor();
  EXPECT_TRUE(loaded.windowTitle().contains("fixture.qor")) << loaded.windowTitle().toStdString();
  EXPECT_EQ(loaded.CurrentBoard(), 2);
  // The cursor starts on the player's tile, the pattern as a solid wall.
  EXPECT_EQ(loaded.canvas().Cursor(), QPoint(30, 12));
  EXPECT_EQ(loaded.pattern().element, kSolid);
  EXPECT_EQ(loaded.colours().Colour(), editing::DefaultColor(kSolid));
  EXPECT_EQ(editing::TileAt(loaded.document(), 2, 10, 5).element, kNormal);
}

// Follows one tile from the keyboard to the disk, then reads it back through the game's own
// loading, so the check doesn't rest on what the editor holds in memory.
TEST(EditorWindowCommand, PlotsFromTheKeyboardSavesAndTheFileLoadsWithThatTile) {
  EditorFixture f;
  EditorWindow& editor = f.EditFixture();
  // The cursor starts on the player's tile at (30, 12), which refuses to be drawn over, so it
  // steps right first and plots (31, 12).
  f.Keys({Qt::Key_Right, Qt::Key_Space});
  EXPECT_TRUE(editor.isWindowModified());
  QTest::keyClick(&editor.canvas(), Qt::Key_S, Qt::ControlModifier);
  EXPECT_FALSE(editor.isWindowModified());
  EXPECT_TRUE(f.platform.messageBoxes.empty());
  auto game = f.LoadFromDisk(f.path);
  RedrawBoard(*game, 2);
  EXPECT_EQ(game->board(2).ElementGrid(31, 12), kSolid);
  EXPECT_EQ(game->board(2).ColorGrid(31, 12), editing::DefaultColor(kSolid));
  // A tile the author left alone must come through the save unchanged as well.
  EXPECT_EQ(game->board(2).ElementGrid(10, 5), kNormal);
}

TEST(EditorWindowCommand, ThePaletteAndColoursMakeThePatternAndTheStatusSaysWhatIsThere) {
  EditorFixture f;
  EditorWindow& editor = f.EditFixture();
  // The search is recursive because the elements may sit below other items of the tree, and exact
  // so that a longer title containing this one doesn't match. The count is asserted before front()
  // is used.
  const auto found =
      editor.palette().findItems(QString::fromStdString(editing::ElementTitle(kObject)),
                                 Qt::MatchExactly | Qt::MatchRecursive);
  ASSERT_EQ(found.size(), 1);
  // The signal is emitted directly, so the item needn't be scrolled into view or hit with the
  // mouse.
  emit editor.palette().itemClicked(found.front(), 0);
  EXPECT_EQ(editor.colours().Colour(), editing::DefaultColor(kObject));
  // The colour comes after the element, since choosing an element resets the colour to that
  // element's default.
  editor.colours().ForegroundButton(12)->click();
  f.Keys({Qt::Key_Left, Qt::Key_Space});
  const editing::TileContent tile = editing::TileAt(editor.document(), 2, 29, 12);
  EXPECT_EQ(tile.element, kObject);
  // The remainder by 16 is the foreground half of the byte. The background stays whatever the
  // object's default gives.
  EXPECT_EQ(tile.color % 16, 12);
  ASSERT_TRUE(tile.creature) << "an object gets its creature";
  const QString status = editor.findChild<QLabel*>("editorStatus")->text();
  EXPECT_TRUE(status.contains("(29, 12)")) << status.toStdString();
  // Two creatures: the player and the object just plotted.
  EXPECT_TRUE(status.contains("creatures 2/255")) << status.toStdString();
  EXPECT_TRUE(status.contains(QString("/%1 bytes").arg(editing::SizeLimit())))
      << status.toStdString();
  // C copies the tile, creature and all, into the pattern.
  f.Keys({Qt::Key_Down});
  // Back on the object at (29, 12) after the step down, so C reads the tile from the document
  // under the cursor.
  f.Keys({Qt::Key_Up, Qt::Key_C});
  EXPECT_EQ(editor.pattern().element, kObject);
  EXPECT_TRUE(editor.pattern().creature);
}

// Makes a change to a tile and then one to the list of boards. Both have to lie on the same undo
// history, in the order they were made.
TEST(EditorWindowCommand, UndoAndRedoTakeBackEveryChangeAcrossBoards) {
  EditorFixture f;
  EditorWindow& editor = f.EditFixture();
  f.Keys({Qt::Key_Right, Qt::Key_Space});
  editor.action("editorBoardAdd")->trigger();
  ASSERT_EQ(editor.document().BoardCount(), 3);
  EXPECT_EQ(editor.CurrentBoard(), 3);
  // Taking back the new board also has to leave it, as board 3 no longer exists; the editor
  // returns to board 2.
  editor.action("editorUndo")->trigger();
  EXPECT_EQ(editor.document().BoardCount(), 2);
  EXPECT_EQ(editor.CurrentBoard(), 2);
  editor.action("editorUndo")->trigger();
  EXPECT_EQ(editing::TileAt(editor.document(), 2, 31, 12).element, kEmpty);
  // With both steps taken back the history is empty and the world equals the saved one, so the
  // modified mark goes too.
  EXPECT_FALSE(editor.action("editorUndo")->isEnabled());
  EXPECT_FALSE(editor.isWindowModified());
  // Redo replays in the order of the original changes: the wall first, then the board.
  editor.action("editorRedo")->trigger();
  editor.action("editorRedo")->trigger();
  EXPECT_EQ(editing::TileAt(editor.document(), 2, 31, 12).element, kSolid);
  EXPECT_EQ(editor.document().BoardCount(), 3);
}

TEST(EditorWindowCommand, AMouseStrokeIsOneChange) {
  EditorFixture f;
  EditorWindow& editor = f.EditFixture();
  // Six tiles, x = 3 to 8, under one press of the button. The single undo below must empty the row
  // and leave nothing more to undo.
  f.Drag({3, 3}, {8, 3});
  for (int x = 3; x <= 8; ++x)
    EXPECT_EQ(editing::TileAt(editor.document(), 2, x, 3).element, kSolid);
  editor.action("editorUndo")->trigger();
  for (int x = 3; x <= 8; ++x)
    EXPECT_EQ(editing::TileAt(editor.document(), 2, x, 3).element, kEmpty);
  EXPECT_FALSE(editing::CanUndo(editor.document()));
  // So is a drawing run from Tab to Tab, and an undo in the middle of one ends it first.
  editor.canvas().SetCursor({3, 6});
  // The run covers (3, 6) to (5, 6), and the second Tab closes it as one step.
  f.Keys({Qt::Key_Tab, Qt::Key_Right, Qt::Key_Right, Qt::Key_Tab});
  // The step down to (5, 7) is made with drawing off. The next Tab begins a second run there,
  // which is left open on purpose.
  f.Keys({Qt::Key_Down, Qt::Key_Tab, Qt::Key_Right});
  // The open run has to be closed into a step before the undo. Otherwise the undo would take back
  // the first run, and drawing would go on over a changed board.
  editor.action("editorUndo")->trigger();
  EXPECT_FALSE(editor.canvas().Drawing());
  EXPECT_EQ(editing::TileAt(editor.document(), 2, 5, 7).element, kEmpty);
  for (int x = 3; x <= 5; ++x)
    EXPECT_EQ(editing::TileAt(editor.document(), 2, x, 6).element, kSolid);
  editor.action("editorUndo")->trigger();
  for (int x = 3; x <= 5; ++x)
    EXPECT_EQ(editing::TileAt(editor.document(), 2, x, 6).element, kEmpty);
  EXPECT_FALSE(editing::CanUndo(editor.document()));
}

// Covers both ways of drawing a stroke, with the mouse and with Tab, since each must end at the
// refusal and not go on past it.
TEST(EditorWindowCommand, AStrokeStopsAtItsFirstRefusalWithOneBox) {
  EditorFixture f;
  EditorWindow& editor = f.EditFixture();
  BoardCanvas& canvas = editor.canvas();
  // Across the player's tile, which cannot be drawn over.
  f.Drag({27, 12}, {33, 12});
  // The drag meets the player at x = 30. The stroke ends there, so the three tiles beyond are not
  // tried and no more boxes open.
  EXPECT_EQ(f.platform.messageBoxes.size(), 1u);
  // What was drawn before the refusal stays, and the undo further down takes back these three
  // tiles as one step.
  for (int x : {27, 28, 29})
    EXPECT_EQ(editing::TileAt(editor.document(), 2, x, 12).element, kSolid);
  for (int x : {31, 32, 33})
    EXPECT_EQ(editing::TileAt(editor.document(), 2, x, 12).element, kEmpty);
  EXPECT_TRUE(editor.action("editorUndo")->isEnabled());
  editor.action("editorUndo")->trigger();
  for (int x : {27, 28, 29})
    EXPECT_EQ(editing::TileAt(editor.document(), 2, x, 12).element, kEmpty);
  EXPECT_FALSE(editing::CanUndo(editor.document()));
  // Drawing with Tab stops at a refusal too.
  canvas.SetCursor({28, 12});
  // From (28, 12) the first Right draws 29 and the second is refused at 30, which ends the run.
  // The third is then a plain cursor move and must not draw.
  f.Keys({Qt::Key_Tab, Qt::Key_Right, Qt::Key_Right, Qt::Key_Right});
  EXPECT_FALSE(canvas.Drawing());
  EXPECT_EQ(f.platform.messageBoxes.size(), 2u);
  EXPECT_EQ(editing::TileAt(editor.document(), 2, 31, 12).element, kEmpty);
}

TEST(EditorWindowCommand, TTypesTextTilesUntilEscape) {
  EditorFixture f;
  EditorWindow& editor = f.EditFixture();
  editor.canvas().SetCursor({5, 3});
  f.Keys({Qt::Key_T});
  // Asserted, because outside typing the letters sent next are commands: F would fill the board
  // and C would copy a tile.
  ASSERT_TRUE(editor.canvas().Typing());
  QTest::keyClicks(&editor.canvas(), "Fc!");
  // Takes back the exclamation mark and returns the cursor to (7, 3), where the fill then starts.
  f.Keys({Qt::Key_Backspace});
  f.Keys({Qt::Key_Escape});
  EXPECT_FALSE(editor.canvas().Typing());
  f.Keys({Qt::Key_F});  // a command again: fills from (7, 3)
  const auto at = [&](int x) { return editing::TileAt(editor.document(), 2, x, 3); };
  EXPECT_EQ(at(5).element, kWhiteText);
  // A text tile keeps its character in the colour byte, so the letter is compared with the colour
  // and not with the element.
  EXPECT_EQ(at(5).color, 'F');
  EXPECT_EQ(at(6).color, 'c');
  EXPECT_EQ(at(7).element, kSolid) << "the ! was taken back, the fill then reached it";
}

TEST(EditorWindowCommand, FillAndTheSelectionCutCopyPasteAndMove) {
  EditorFixture f;
  EditorWindow& editor = f.EditFixture();
  BoardCanvas& canvas = editor.canvas();
  canvas.SetCursor({10, 5});
  // This has to come before water is chosen, while the pattern is still the solid wall the editor
  // starts with. The wall is the landmark followed through the copy, the move and the cut.
  f.Keys({Qt::Key_Space});  // the yellow wall becomes a solid one
  canvas.SetCursor({1, 1});
  // The board's empty tiles all join up around the player and the wall.
  const auto found = editor.palette().findItems(
      QString::fromStdString(editing::ElementTitle(kWater)), Qt::MatchExactly | Qt::MatchRecursive);
  ASSERT_EQ(found.size(), 1);
  emit editor.palette().itemClicked(found.front(), 0);
  f.Keys({Qt::Key_F});
  // The far corner of the board shows how far the fill spread from (1, 1). The wall, a different
  // element, stops it and keeps its own tile.
  EXPECT_EQ(editing::TileAt(editor.document(), 2, 60, 25).element, kWater);
  EXPECT_EQ(editing::TileAt(editor.document(), 2, 10, 5).element, kSolid);

  canvas.SetCursor({9, 4});
  // Shift with the arrows stretches a selection from the cursor. The wall is the lower right tile
  // of this two by two block.
  f.Keys({Qt::Key_Right, Qt::Key_Down}, Qt::ShiftModifier);  // (9, 4) to (10, 5)
  ASSERT_TRUE(canvas.Selection());
  editor.action("editorCopy")->trigger();
  // Drops the selection, so the paste has just the cursor to go by.
  canvas.SetSelection(std::nullopt);
  canvas.SetCursor({40, 20});
  editor.action("editorPaste")->trigger();
  // The block's upper left tile lands on the cursor, so the wall, one right and one down in it,
  // comes to (41, 21).
  EXPECT_EQ(editing::TileAt(editor.document(), 2, 41, 21).element, kSolid);
  EXPECT_EQ(editing::TileAt(editor.document(), 2, 40, 20).element, kWater);

  canvas.SetCursor({40, 20});
  f.Keys({Qt::Key_Right, Qt::Key_Down}, Qt::ShiftModifier);
  canvas.SetCursor({50, 10});
  // Moving the cursor by hand keeps the selection; the move takes it to the cursor.
  editor.action("editorMove")->trigger();
  // The wall keeps its place in the block: (50, 10) plus (1, 1) is (51, 11).
  EXPECT_EQ(editing::TileAt(editor.document(), 2, 51, 11).element, kSolid);
  // The tiles moved away from are left empty, not filled with the water that was there before the
  // paste.
  EXPECT_EQ(editing::TileAt(editor.document(), 2, 41, 21).element, kEmpty);
  // Nothing is selected anew before the cut, so this also shows that the selection went along with
  // the moved block.
  editor.action("editorCut")->trigger();
  EXPECT_EQ(editing::TileAt(editor.document(), 2, 51, 11).element, kEmpty);
}

TEST(EditorWindowCommand, TheModelsRefusalsAreShownAndNothingChanges) {
  EditorFixture f;
  EditorWindow& editor = f.EditFixture();
  // The player's own tile cannot be drawn over.
  f.Keys({Qt::Key_Space});
  // Asserted before the box is indexed. One box also shows that a single refused key is reported
  // once.
  ASSERT_EQ(f.platform.messageBoxes.size(), 1u);
  EXPECT_EQ(f.platform.messageBoxes[0].title, "Plot");
  EXPECT_FALSE(f.platform.messageBoxes[0].text.empty());
  EXPECT_FALSE(editor.isWindowModified());
  // A 101st board.
  while (editor.document().BoardCount() < editing::MostBoards())
    editor.action("editorBoardAdd")->trigger();
  // Still the one box from the plot: reaching the limit is allowed, and the refusal comes with the
  // first board past it.
  ASSERT_EQ(f.platform.messageBoxes.size(), 1u);
  editor.action("editorBoardAdd")->trigger();
  ASSERT_EQ(f.platform.messageBoxes.size(), 2u);
  EXPECT_EQ(f.platform.messageBoxes[1].title, "Add Board");
  EXPECT_EQ(editor.document().BoardCount(), editing::MostBoards());
  // The list must agree with the document after the refusal, with no row for a board that wasn't
  // made.
  EXPECT_EQ(editor.boardList().list()->count(), editing::MostBoards());
}

TEST(EditorWindowCommand, TheBoardListGoesToReordersAndDeletesBoards) {
  EditorFixture f;
  EditorWindow& editor = f.EditFixture();
  BoardList& boards = editor.boardList();
  ASSERT_EQ(boards.list()->count(), 2);
  boards.button("boardAdd")->click();
  ASSERT_EQ(boards.list()->count(), 3);
  // Rows count from 0 and boards from 1, so row 2 is board 3, the one just added.
  EXPECT_EQ(boards.CurrentRow(), 2);
  boards.button("boardUp")->click();
  // Moving the new board up swaps it with START. The editor stays with the board that moved, now
  // number 2, and START becomes number 3.
  EXPECT_EQ(editor.CurrentBoard(), 2);
  EXPECT_EQ(editing::InfoOf(editor.document(), 3).name, "START");
  boards.list()->setCurrentRow(0);
  EXPECT_EQ(editor.CurrentBoard(), 1);
  boards.list()->setCurrentRow(1);
  boards.button("boardDelete")->click();
  EXPECT_EQ(boards.list()->count(), 2);
  // Deleting row 1 removes the added board, so START slides back from 3 to 2.
  EXPECT_EQ(editing::InfoOf(editor.document(), 2).name, "START");
}

TEST(EditorWindowCommand, UnsavedChangesAreAskedAboutBeforeTheyAreLost) {
  EditorFixture f;
  EditorWindow& editor = f.EditFixture();
  // The answers to give, in order, one for each time the editor asks.
  std::vector<EditorWindow::Unsaved> answers;
  int asked = 0;
  editor.askUnsaved = [&](const QString& world) {
    EXPECT_EQ(world, "fixture.qor");
    ++asked;
    // A question beyond those expected is reported as a failure and answered with Cancel, since
    // front() on an empty vector is undefined.
    if (answers.empty()) {
      ADD_FAILURE() << "asked once too often";
      return EditorWindow::Unsaved::Cancel;
    }
    const auto answer = answers.front();
    answers.erase(answers.begin());
    return answer;
  };
  f.Keys({Qt::Key_Right, Qt::Key_Space});
  answers = {EditorWindow::Unsaved::Cancel};
  // Cancel has to stop the whole command, not just the saving: NewWorld() and close() both return
  // false and the drawn wall stays.
  EXPECT_FALSE(editor.NewWorld());
  answers = {EditorWindow::Unsaved::Cancel};
  EXPECT_FALSE(editor.close());
  EXPECT_TRUE(editor.isVisible());
  EXPECT_EQ(editing::TileAt(editor.document(), 2, 31, 12).element, kSolid);
  // The program's end asks too, and Save writes the world before it ends.
  answers = {EditorWindow::Unsaved::Save};
  f.window->close();
  EXPECT_EQ(f.exits, 1);
  // One question each for the new world, the editor's close and the program's end. A higher count
  // would mean that ending the program asks twice.
  EXPECT_EQ(asked, 3);
  auto game = f.LoadFromDisk(f.path);
  RedrawBoard(*game, 2);
  EXPECT_EQ(game->board(2).ElementGrid(31, 12), kSolid);
}

// Q on the title would end the program, but the editor's world is unsaved and its question is
// answered with Cancel, so the program has to stay.
TEST(EditorWindowCommand, QOnTheTitleKeepsTheProgramWhenTheEditorsWorldIsKept) {
  EditorFixture f;
  EditorWindow& editor = f.EditFixture();
  editor.askUnsaved = [](const QString&) { return EditorWindow::Unsaved::Cancel; };
  f.Keys({Qt::Key_Right, Qt::Key_Space});
  f.Open(f.path);
  // The key is held while the passes run, because the game looks at its keys from within the loop.
  QTest::keyPress(&f.window->screen(), Qt::Key_Q);
  f.Passes(3);
  QTest::keyRelease(&f.window->screen(), Qt::Key_Q);
  EXPECT_EQ(f.exits, 0);
  // The player's game goes on.
  const long ticks = f.window->game().loop.ticks;
  // The tick count has to rise after the cancelled exit. No exit alone would also be seen with a
  // loop that had stopped.
  f.Passes(4);
  EXPECT_GT(f.window->game().loop.ticks, ticks);
  EXPECT_TRUE(editor.isWindowModified());
}

TEST(EditorWindowCommand, SavesAndOpensTheSourceFormat) {
  EditorFixture f;
  EditorWindow& editor = f.EditFixture();
  f.Keys({Qt::Key_Right, Qt::Key_Space});
  const auto source = f.folder / "made.toml";
  // The path is queued before the action is triggered, as the save dialog takes its answer from
  // this list.
  f.platform.dialogAnswers.push_back(source.string());
  editor.action("editorSaveSource")->trigger();
  ASSERT_TRUE(std::filesystem::exists(source));
  EXPECT_TRUE(editor.windowTitle().contains("made.toml"));
  EXPECT_FALSE(editor.isWindowModified());
  // The drawn world is dropped here, so the tiles checked at the end can come from the source file
  // alone. It was just saved, so nothing asks about it.
  ASSERT_TRUE(editor.NewWorld());
  f.platform.dialogAnswers.push_back(source.string());
  editor.action("editorOpen")->trigger();
  EXPECT_TRUE(f.platform.messageBoxes.empty());
  EXPECT_EQ(editing::TileAt(editor.document(), 2, 31, 12).element, kSolid);
  EXPECT_EQ(editing::TileAt(editor.document(), 2, 10, 5).element, kNormal);
}

// Splits the fixture's world into a source folder, renames its board files, then opens, changes
// and saves that folder twice: once with a board added and once with it deleted.
TEST(EditorWindowCommand, ASourceFolderSavesBackIntoItsFilesInItsOwnNaming) {
  EditorFixture f;
  EditorWindow& editor = f.EditFixture();
  const std::string world = testing::ReadFile(f.path);
  const auto files =
      authoring::DecompileWorldBytes(std::vector<std::uint8_t>(world.begin(), world.end()),
                                     "fixture.qor", authoring::SourceForm::Folder);
  ASSERT_TRUE(files) << files.reason();
  namespace fs = std::filesystem;
  const auto source = f.folder / "mine";
  for (const auto& file : *files) {
    // The author names the board files in a style of their own.
    const std::string name = file.name == "world.toml"            ? file.name
                             : file.name.starts_with("boards/1-") ? "boards/01-front.toml"
                                                                  : "boards/02-start-here.toml";
    // The board files lie in a subfolder, which has to exist before the stream can open a file
    // there.
    fs::create_directories((source / name).parent_path());
    // Binary mode writes the text as it is, without turning line ends into another form on
    // Windows.
    std::ofstream(source / name, std::ios::binary) << file.text;
  }
  // A file that is no part of the world. The save must leave it as it is.
  std::ofstream(source / "notes.txt") << "mine";
  ASSERT_TRUE(editor.OpenPath(source.string()));
  EXPECT_EQ(editor.document().BoardCount(), 2);
  EXPECT_EQ(editing::TileAt(editor.document(), 2, 10, 5).element, kNormal);
  EXPECT_TRUE(editor.windowTitle().contains("mine")) << editor.windowTitle().toStdString();
  f.Keys({Qt::Key_Right, Qt::Key_Space});
  // Together with the wall this gives the save both a changed board and one that has no file yet.
  editor.action("editorBoardAdd")->trigger();
  ASSERT_TRUE(editor.Save());
  EXPECT_TRUE(f.platform.dialogFilters.empty());  // saved where it came from, asking nothing
  // Reads the folder anew at each call, as it is compared after both saves. A set is used because
  // a directory is listed in no particular order.
  const auto boardFiles = [&source] {
    std::set<std::string> names;
    for (const auto& entry : fs::directory_iterator(source / "boards"))
      names.insert(entry.path().filename().string());
    return names;
  };
  // The two renamed files keep their names, and the new board's file follows their two-digit
  // numbering with 03.
  EXPECT_EQ(boardFiles(),
            (std::set<std::string>{"01-front.toml", "02-start-here.toml", "03-new-board.toml"}));
  EXPECT_EQ(testing::ReadFile(source / "notes.txt"), "mine");
  const auto built = [&source] {
    authoring::BuildOutcome outcome = authoring::BuildWorldSource(source.string());
    // EXPECT and not ASSERT, because gtest's ASSERT macros return without a value and can't stand
    // in a function that returns one. The callers assert on the outcome themselves.
    EXPECT_TRUE(outcome.world) << (outcome.problems.empty() ? "" : outcome.problems[0].Text());
    return outcome;
  };
  {
    auto outcome = built();
    ASSERT_TRUE(outcome.world);
    // Building the folder has to give the same bytes as the document in the editor, so nothing is
    // lost in the source form.
    EXPECT_EQ(outcome.world->bytes, *editor.document().WorldBytes());
  }
  // A board deleted: its file is set aside, not lost, and the folder still builds.
  editor.action("editorBoardDelete")->trigger();
  ASSERT_TRUE(editor.Save());
  // The deleted board is the one just added, which was still current. Its file gets a new ending,
  // and the build below must pass over it.
  EXPECT_EQ(boardFiles(), (std::set<std::string>{"01-front.toml", "02-start-here.toml",
                                                 "03-new-board.toml.removed"}));
  auto outcome = built();
  ASSERT_TRUE(outcome.world);
  EXPECT_EQ(outcome.world->bytes, *editor.document().WorldBytes());
}

TEST(EditorWindowCommand, AFileThatIsNotAWorldIsRefusedAndTheWorldKept) {
  EditorFixture f;
  EditorWindow& editor = f.EditFixture();
  std::ofstream(f.folder / "junk.qor") << "not a world";
  EXPECT_FALSE(editor.OpenPath((f.folder / "junk.qor").string()));
  ASSERT_EQ(f.platform.messageBoxes.size(), 1u);
  EXPECT_EQ(f.platform.messageBoxes[0].title, "File Error");
  EXPECT_EQ(editing::TileAt(editor.document(), 2, 10, 5).element, kNormal);
  // The title, like the yellow wall, has to remain that of the world open before: a failed open
  // must not replace part of it.
  EXPECT_TRUE(editor.windowTitle().contains("fixture.qor"));
}

TEST(EditorWindowCommand, ChecksTheWorldAndGoesToAFinding) {
  EditorFixture f;
  testing::FixtureWorld world;
  world.AddBoard("TITLE");
  world.AddBoard("START");
  // Boards 1 and 2 are there so that the faulty one is neither the first nor the one shown at the
  // start. Going to the finding then has to change the board.
  testing::FixtureBoard& cellar = world.AddBoard("CELLAR");
  cellar.AddCreatureOn(
      kObject, 15,
      testing::FixtureCreature::At(7, 8).WithParameters(65).WithCode("@talker\r#flyaway\r"));
  world.header.StartBoard = 1;
  world.WriteTo(f.folder / "bad.qor");
  EditorWindow& editor = f.Editor();
  ASSERT_TRUE(editor.OpenPath((f.folder / "bad.qor").string()));
  editor.action("editorCheck")->trigger();
  const auto& findings = editor.findings().Findings();
  ASSERT_FALSE(findings.empty());
  // Slot 1 on a board is the player, so the object added to CELLAR is slot 2.
  const auto bad = std::find_if(findings.begin(), findings.end(),
                                [](const Finding& x) { return x.board == 3 && x.slot == 2; });
  ASSERT_NE(bad, findings.end());
  // Lines count from 0 and are split at \r in the program, so 1 is the second line, #flyaway.
  ASSERT_EQ(bad->line, 1) << bad->what;
  QListWidget* list = editor.findings().list();
  // The list shows the findings in the order of the vector, so a finding's index is also its row.
  const int row = static_cast<int>(bad - findings.begin());
  EXPECT_TRUE(list->item(row)->text().contains("CELLAR")) << list->item(row)->text().toStdString();
  // Stays -1 if no dialog is opened or it is of another kind, which fails the last check. The
  // ASSERT in the lambda leaves the lambda only, not the test.
  int programLine = -1;
  // Takes the place of showing the dialog, so the test isn't held up by a window waiting for the
  // author.
  editor.runDialog = [&](QDialog& dialog) {
    auto* program = dynamic_cast<ProgramEditor*>(&dialog);
    ASSERT_NE(program, nullptr);
    programLine = program->text->textCursor().blockNumber();
  };
  emit list->itemActivated(list->item(row));
  EXPECT_EQ(editor.CurrentBoard(), 3);
  EXPECT_EQ(editor.canvas().Cursor(), QPoint(7, 8));
  EXPECT_EQ(programLine, bad->line) << "the program opens on the finding's line";
}

TEST(EditorWindowCommand, EnterOpensTheCreaturesFieldsAndTheChangeCanBeUndone) {
  EditorFixture f;
  EditorWindow& editor = f.EditFixture();
  int opened = 0;
  editor.runDialog = [&](QDialog& dialog) {
    ++opened;
    auto* fields = dynamic_cast<CreatureDialog*>(&dialog);
    ASSERT_NE(fields, nullptr);
    // The field is looked up by name and cast to the spin box it should be. Both steps can give
    // null, hence the assert before it is used.
    auto* cycle = qobject_cast<QSpinBox*>(fields->Editor("Cycle"));
    ASSERT_NE(cycle, nullptr);
    cycle->setValue(7);
    fields->accept();
  };
  f.Keys({Qt::Key_Return});  // on the player
  EXPECT_EQ(opened, 1);
  // Slot 1 of board 2 is the player, on whose tile the cursor starts.
  EXPECT_EQ(editor.document().game().creature(2, 1).Cycle, 7);
  f.Keys({Qt::Key_Right, Qt::Key_Return});  // an empty tile has no fields
  // The count is still 1, so Return on the empty tile opened nothing. Without it the old value 7
  // would hide a second dialog.
  EXPECT_EQ(opened, 1);
  editor.action("editorUndo")->trigger();
  // Compared with 7 and not with a fixed number, so the test holds for whatever cycle the
  // fixture's player has, as long as it isn't 7.
  EXPECT_NE(editor.document().game().creature(2, 1).Cycle, 7);
}

TEST(EditorWindowCommand, TheBoardsInformationRenamesItInTheList) {
  EditorFixture f;
  EditorWindow& editor = f.EditFixture();
  editor.runDialog = [](QDialog& dialog) {
    auto* info = dynamic_cast<BoardInfoDialog*>(&dialog);
    ASSERT_NE(info, nullptr);
    info->name->setText("HALL");
    info->accept();
  };
  editor.boardList().button("boardInfo")->click();
  EXPECT_EQ(editing::InfoOf(editor.document(), 2).name, "HALL");
  // Item 1 is the second row, board 2. The list has to take up the new name without being rebuilt
  // by the test.
  EXPECT_TRUE(editor.boardList().list()->item(1)->text().contains("HALL"));
}

TEST(EditorWindowCommand, PlayTestsFromTheCursorAndEscapeReturnsToTheEditorAsItWas) {
  EditorFixture f;
  EditorWindow& editor = f.EditFixture();
  // Leaves an unsaved wall at (31, 12) and the cursor at (29, 12), one tile left of the player, so
  // a start from the cursor can be told from a start at the player's own place.
  f.Keys({Qt::Key_Right, Qt::Key_Space, Qt::Key_Left, Qt::Key_Left});
  editor.canvas().SetSelection(QRect(1, 1, 2, 2));
  // The image and the undo label are kept from before the play test, to be compared once it has
  // ended.
  const QImage before = editor.canvas().BoardImage();
  const auto undoBefore = editing::UndoLabel(editor.document());
  QTest::keyClick(&editor.canvas(), Qt::Key_F5);
  ASSERT_TRUE(editor.PlayTesting());
  Game* game = editor.playTest().game();
  ASSERT_NE(game, nullptr);
  // The passes are run by hand, so the game gets going without waiting on a timer.
  for (int pass = 0; pass < 6; ++pass) editor.playTest().driver()->RunOnePass();
  EXPECT_EQ(game->state.Mode, kModePlaying);
  EXPECT_EQ(game->state.CurrentBoard, 2);
  EXPECT_EQ(game->player().Xloc, 29);
  EXPECT_EQ(game->player().Yloc, 12);
  // The wall was not saved to disk, so the test game must have been made from the document as it
  // stands.
  EXPECT_EQ(game->board(2).ElementGrid(31, 12), kSolid);
  // The keys play the test game.
  QTest::keyPress(&editor.playTest().screen(), Qt::Key_Up);
  // Stops as soon as the player has moved, so a held key can't carry them further than one tile.
  // The limit of six passes keeps a failure from looping forever.
  for (int pass = 0; pass < 6 && game->player().Yloc == 12; ++pass)
    editor.playTest().driver()->RunOnePass();
  QTest::keyRelease(&editor.playTest().screen(), Qt::Key_Up);
  EXPECT_EQ(game->player().Yloc, 11);
  // Save has to be out of reach during the play test; a disabled action or a disabled menu bar
  // will do.
  EXPECT_FALSE(editor.action("editorSave")->isEnabled() && editor.menuBar()->isEnabled());

  QTest::keyClick(&editor.playTest().screen(), Qt::Key_Escape);
  // Leaves the event loop a moment to finish ending the test before the editor's state is read.
  QTest::qWait(5);
  EXPECT_FALSE(editor.PlayTesting());
  EXPECT_FALSE(editor.playTest().Running());
  EXPECT_EQ(editor.canvas().Cursor(), QPoint(29, 12));
  EXPECT_EQ(editor.canvas().Selection(), QRect(1, 1, 2, 2));
  EXPECT_EQ(editor.canvas().BoardImage(), before);
  EXPECT_EQ(editing::UndoLabel(editor.document()), undoBefore);
  // The player walked in the test game, but in the document they still stand on (30, 12).
  EXPECT_EQ(editing::TileAt(editor.document(), 2, 30, 12).element, kPlayer);
  EXPECT_TRUE(editor.menuBar()->isEnabled());
  // Offscreen there may be no focus widget at all, so null is accepted. Otherwise the focus has to
  // be back on the canvas.
  EXPECT_EQ(
      QApplication::focusWidget() == nullptr || QApplication::focusWidget() == &editor.canvas(),
      true);
}

// Here the cursor and the player share a tile, so starting must not be refused the way plotting on
// that tile is.
TEST(EditorWindowCommand, PlayTestsFromThePlayersOwnTile) {
  EditorFixture f;
  EditorWindow& editor = f.EditFixture();
  ASSERT_EQ(editor.canvas().Cursor(), QPoint(30, 12));
  QTest::keyClick(&editor.canvas(), Qt::Key_F5);
  // The streamed text is evaluated only when the check fails, that is when a box exists, so
  // front() isn't called on an empty list.
  EXPECT_TRUE(f.platform.messageBoxes.empty()) << f.platform.messageBoxes.front().text;
  ASSERT_TRUE(editor.PlayTesting());
  EXPECT_EQ(editor.playTest().game()->player().Xloc, 30);
}

TEST(EditorWindowCommand, APlayTestLetsGoOfItsKeysWhenTheWindowLeavesTheFront) {
  EditorFixture f;
  EditorWindow& editor = f.EditFixture();
  Game* started = f.PlayTest();
  ASSERT_NE(started, nullptr);
  Game& game = *started;
  // The key is pressed and not released in this test, so only the change of window can let it go.
  QTest::keyPress(&editor.playTest().screen(), Qt::Key_Up);
  // The main window comes to the front (the offscreen platform is told so directly).
  QApplication::setActiveWindow(f.window.get());
  ASSERT_EQ(QApplication::activeWindow(), f.window.get());
  // Polls once, as the game would, since KeyIsDown() is asked right after with no pass of the loop
  // in between.
  PollKeys(game);
  EXPECT_FALSE(KeyIsDown(game, kKeyUp)) << "a held key is let go, not stuck";
}

TEST(EditorWindowCommand, APlayTestReadsThePlayersOwnKeys) {
  EditorFixture f;
  EditorWindow& editor = f.EditFixture();
  editor.playBindings = [] {
    KeyBindings moved;
    moved.Set(GameAction::Up, Qt::Key_I);
    return moved;
  };
  Game* started = f.PlayTest();
  ASSERT_NE(started, nullptr);
  QTest::keyPress(&editor.playTest().screen(), Qt::Key_I);
  for (int pass = 0; pass < 6 && started->player().Yloc == 12; ++pass)
    editor.playTest().driver()->RunOnePass();
  QTest::keyRelease(&editor.playTest().screen(), Qt::Key_I);
  EXPECT_EQ(started->player().Yloc, 11);
}

TEST(EditorWindowCommand, APlayTestHasItsCheatConsole) {
  EditorFixture f;
  EditorWindow& editor = f.EditFixture();
  Game* started = f.PlayTest();
  ASSERT_NE(started, nullptr);
  Game& game = *started;
  QTest::keyPress(&editor.playTest().screen(), Qt::Key_QuoteLeft);
  // The console opens from within a pass, so the key is held until it appears, for six passes at
  // most.
  for (int pass = 0; pass < 6 && !editor.playTest().cheatWindow(); ++pass)
    editor.playTest().driver()->RunOnePass();
  QTest::keyRelease(&editor.playTest().screen(), Qt::Key_QuoteLeft);
  CheatWindow* console = editor.playTest().cheatWindow();
  ASSERT_NE(console, nullptr);
  EXPECT_TRUE(console->isVisible());
  // The game stands still while the console is open; the cheat has to set it going again.
  EXPECT_FALSE(game.state.GameActive);
  // Read just before the cheat, so the check is on the 5 added and not on the amount the game
  // begins with.
  const int ammo = game.state.ammo;
  QTest::keyClicks(console->Text1, "ammo");
  QTest::keyClick(console->Text1, Qt::Key_Return);
  EXPECT_EQ(game.state.ammo, ammo + 5);
  EXPECT_TRUE(game.state.GameActive) << "the test game goes on";
}

TEST(EditorWindowCommand, InAPlayTestEscapeClosesTheGamesScrollWindowFirst) {
  EditorFixture f;
  testing::FixtureWorld world;
  world.AddBoard("TITLE");
  // The object's text has three lines, enough for the game to show it in its scroll window.
  world.AddBoard("START").AddCreatureOn(
      kObject, 15, testing::FixtureCreature::At(35, 12).WithCode("Hello\rthere\rreader\r"));
  world.header.StartBoard = 1;
  world.WriteTo(f.folder / "scroll.qor");
  EditorWindow& editor = f.EditFixture();
  ASSERT_TRUE(editor.OpenPath((f.folder / "scroll.qor").string()));
  Game* started = f.PlayTest();
  ASSERT_NE(started, nullptr);
  Game& game = *started;
  // A step ends the entry pause, and the object speaks.
  QTest::keyPress(&editor.playTest().screen(), Qt::Key_Down);
  // The limit is wider here, as the pause has to end and the object has to get its turn before the
  // window opens.
  for (int pass = 0; pass < 20 && !game.state.ScrollOpen; ++pass)
    editor.playTest().driver()->RunOnePass();
  QTest::keyRelease(&editor.playTest().screen(), Qt::Key_Down);
  ASSERT_TRUE(game.state.ScrollOpen);
  // Held over the passes, so that the game itself sees Escape and closes its window.
  QTest::keyPress(&editor.playTest().screen(), Qt::Key_Escape);
  for (int pass = 0; pass < 6 && game.state.ScrollOpen; ++pass)
    editor.playTest().driver()->RunOnePass();
  QTest::keyRelease(&editor.playTest().screen(), Qt::Key_Escape);
  EXPECT_FALSE(game.state.ScrollOpen);
  // If the first Escape had also asked for the play test to end, this wait would let that happen
  // before the check below.
  QTest::qWait(5);
  EXPECT_TRUE(editor.PlayTesting());
  // With the scroll window closed the same key now ends the play test.
  QTest::keyClick(&editor.playTest().screen(), Qt::Key_Escape);
  QTest::qWait(5);
  EXPECT_FALSE(editor.PlayTesting());
}

}  // namespace
}  // namespace tessaly
