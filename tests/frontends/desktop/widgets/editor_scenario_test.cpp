// A small world made entirely in the editor, as a first-time author makes it: three boards,
// a key and its door, an object that talks and a passage to the third board. It checks
// clean, saves, and plays from its title in the player.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QLineEdit>
#include <QTest>
#include <QTreeWidget>
#include <functional>

#include "desktop/editor/board_canvas.h"
#include "desktop/editor/board_info_dialog.h"
#include "desktop/editor/creature_dialog.h"
#include "desktop/editor/editor_window.h"
#include "desktop/editor/element_palette.h"
#include "desktop/editor/program_editor.h"
#include "desktop/editor/program_text_edit.h"
#include "display/board_view.h"
#include "editing/board_editing.h"
#include "editing/creature_fields.h"
#include "editing/document_checks.h"
#include "editing/element_defaults.h"
#include "editing/tile_editing.h"
#include "format/catalogue.h"
#include "frontends/desktop/widgets/editor_fixture.h"
#include "frontends/desktop/widgets/shell_fixture.h"
#include "state/game.h"
#include "state/keyboard.h"

namespace tessaly {
namespace {

// Fills the passage's fields: the board it leads to, chosen from the list of boards.
std::function<void(QDialog&)> LeadingTo(int board) {
  return [board](QDialog& dialog) {
    auto& fields = dynamic_cast<CreatureDialog&>(dialog);
    auto* destination = qobject_cast<QComboBox*>(fields.Editor("Destination"));
    ASSERT_NE(destination, nullptr);
    destination->setCurrentIndex(destination->findData(board));
    fields.accept();
  };
}

void PlotAt(EditorWindow& editor, QPoint tile) {
  editor.canvas().SetCursor(tile);
  QTest::keyClick(&editor.canvas(), Qt::Key_Space);
}

TEST(EditorScenario, AWorldOfThreeBoardsMadeInTheEditorChecksCleanSavesAndPlays) {
  ShellFixture f;
  f.window->ShowEditor();
  EditorWindow& editor = *f.window->editorWindow();
  ASSERT_EQ(editor.document().BoardCount(), 2);

  // The third board, named in its information.
  editor.runDialog = [](QDialog& dialog) {
    auto& info = dynamic_cast<BoardInfoDialog&>(dialog);
    info.name->setText("VAULT");
    info.accept();
  };
  editor.action("editorBoardAdd")->trigger();
  ASSERT_EQ(editor.CurrentBoard(), 3);
  editor.action("editorBoardInfo")->trigger();

  editor.GoToBoard(2);
  Choose(editor, kKey);
  PlotAt(editor, {20, 10});
  Choose(editor, kDoor);
  PlotAt(editor, {25, 10});
  // The passage leads to the vault, chosen from the boards in its fields.
  Choose(editor, kPassage);
  PlotAt(editor, {40, 5});
  editor.runDialog = LeadingTo(3);
  QTest::keyClick(&editor.canvas(), Qt::Key_Return);
  // The object and its words, typed into its program.
  Choose(editor, kObject);
  PlotAt(editor, {35, 15});
  editor.runDialog = [](QDialog& dialog) {
    auto& program = dynamic_cast<ProgramEditor&>(dialog);
    program.text->setPlainText("@greeter\n#end\n:touch\nWelcome to the vault's door!\n#end\n");
    program.accept();
  };
  const int slot = editing::SlotAt(editor.document(), 2, 35, 15);
  ASSERT_GT(slot, 0);
  editor.EditProgram(slot, 0);

  // The way back: a passage of the same colour in the vault, so the player arrives on it.
  editor.GoToBoard(3);
  Choose(editor, kPassage);
  PlotAt(editor, {30, 5});
  editor.runDialog = LeadingTo(2);
  QTest::keyClick(&editor.canvas(), Qt::Key_Return);

  editor.action("editorCheck")->trigger();
  for (const Finding& finding : editing::CheckDocument(editor.document()))
    ADD_FAILURE() << "board " << finding.board << " slot " << finding.slot << ": " << finding.what;
  const auto saved = f.folder / "first.qor";
  f.platform.dialogAnswers.push_back(saved.string());
  editor.action("editorSave")->trigger();
  ASSERT_TRUE(std::filesystem::exists(saved));
  EXPECT_TRUE(f.platform.messageBoxes.empty());

  // The player opens it, and P on its title plays the board with the key, door and object.
  f.Open(saved);
  Game& game = f.window->game();
  EXPECT_EQ(game.state.Mode, kModeTitle);
  QTest::keyClick(&f.window->screen(), Qt::Key_P);
  f.Ticks(2);
  ASSERT_EQ(game.state.Mode, kModePlaying);
  ASSERT_EQ(game.state.CurrentBoard, 2);
  const Board& board = game.board(2);
  EXPECT_EQ(board.ElementGrid(20, 10), kKey);
  EXPECT_EQ(board.ElementGrid(25, 10), kDoor);
  EXPECT_EQ(board.ElementGrid(40, 5), kPassage);
  EXPECT_EQ(board.ElementGrid(35, 15), kObject);
  const int passage = game.CreatureAt(2).Get(40, 5);
  ASSERT_GT(passage, 0);
  EXPECT_EQ(game.creature(2, passage).P3, 2) << "the file's board 2 is the vault";
  const int object = game.CreatureAt(2).Get(35, 15);
  ASSERT_GT(object, 0);
  EXPECT_NE(game.creature(2, object).Code.find("Welcome to the vault's door!"), std::string::npos);
  RedrawBoard(game, 3);
  EXPECT_EQ(game.board(3).BoardName, "VAULT");
}

}  // namespace
}  // namespace tessaly
