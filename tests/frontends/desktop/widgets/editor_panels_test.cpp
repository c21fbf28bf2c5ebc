// The editor's panels and dialogs: the creatures of a board, search and replace across the
// world, the history, dialogs placed beside what they edit, findings kept fresh.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTextBlock>
#include <QTreeWidget>

#include <QGraphicsPixmapItem>
#include <QSettings>
#include "desktop/desktop_settings.h"
#include "desktop/editor/board_list.h"
#include "desktop/editor/board_thumbnails.h"
#include "desktop/editor/creature_dialog.h"
#include "desktop/editor/creature_list_panel.h"
#include "desktop/editor/dialog_placement.h"
#include "desktop/editor/findings_list.h"
#include "desktop/editor/history_dialog.h"
#include "desktop/editor/program_editor.h"
#include "desktop/editor/program_text_edit.h"
#include "desktop/editor/search_panel.h"
#include "desktop/editor/stamp_panel.h"
#include "desktop/editor/world_map_dialog.h"
#include "editing/board_editing.h"
#include "editing/creature_editing.h"
#include "editing/undo.h"
#include "format/catalogue.h"
#include "frontends/desktop/widgets/editor_fixture.h"

namespace tessaly {
namespace {

// Joins the editor fixture to a googletest case, so the tests can call its helpers directly. The
// helper below edits the document behind the window's back, and the window is then told to show
// the board again.
struct EditorPanels : EditorFixture, ::testing::Test {
  // A lion at (5, 5), a guard at (6, 5) and a door the guard sends to at (7, 5).
  EditorWindow& Furnished() {
    EditorWindow& editor = EditFixture();
    editing::WorldDocument& document = editor.document();
    // The order of the plots decides the slots: the player has 1, the lion gets 2, the guard 3 and
    // the door 4. The programs below are set by those numbers, so a plot moved or added between
    // them would give a program to the wrong creature.
    EXPECT_TRUE(editing::Plot(document, 2, 5, 5, {kLion, 0x0C, {}}));
    EXPECT_TRUE(editing::Plot(document, 2, 6, 5, {kObject, 0x0F, {}}));
    // Lines of a program end in a carriage return, so this one has three: the name, the command
    // and the text.
    EXPECT_TRUE(editing::SetProgram(document, 2, 3, "@guard\r#send door:open\rHalt!"));
    EXPECT_TRUE(editing::Plot(document, 2, 7, 5, {kObject, 0x0E, {}}));
    EXPECT_TRUE(editing::SetProgram(document, 2, 4, "@door\r#end\r:open\rCreak."));
    editor.GoToBoard(2);  // shows what the model changed
    return editor;
  }
  // Reads the rows in the order shown. A filter takes rows out of the tree, so only the creatures
  // that pass it are returned.
  QStringList Column(QTreeWidget* tree, int column) {
    QStringList texts;
    for (int i = 0; i < tree->topLevelItemCount(); ++i)
      texts << tree->topLevelItem(i)->text(column);
    return texts;
  }
};

TEST_F(EditorPanels, TheCreaturesPanelListsFiltersAndGoesToACreature) {
  EditorWindow& editor = Furnished();
  QTreeWidget* list = editor.creatures().list();
  EXPECT_EQ(Column(list, 0), QStringList({"1", "2", "3", "4"}));
  EXPECT_EQ(Column(list, 1), QStringList({"Player", "Lion", "Object", "Object"}));
  // The name comes from the program's first line, without its "@"; the player and the lion have
  // none.
  EXPECT_EQ(Column(list, 2), QStringList({"", "", "guard", "door"}));
  EXPECT_EQ(Column(list, 3), QStringList({"(30, 12)", "(5, 5)", "(6, 5)", "(7, 5)"}));
  QComboBox* kinds = editor.creatures().kinds();
  kinds->setCurrentIndex(kinds->findText("Object"));
  EXPECT_EQ(Column(list, 0), QStringList({"3", "4"}));
  // With the filter on, row 1 is the creature in slot 4 and not slot 2, so the cursor must go by
  // the creature and not by the row.
  list->setCurrentItem(list->topLevelItem(1));
  EXPECT_EQ(editor.canvas().Cursor(), QPoint(7, 5));
  // The filter stays through changes, and a creature added shows at once.
  editor.canvas().SetCursor({8, 5});
  Choose(editor, kObject);
  Keys({Qt::Key_Space});
  EXPECT_EQ(Column(list, 0), QStringList({"3", "4", "5"}));
}

TEST_F(EditorPanels, CtrlFFindsInEveryProgramAndOpensTheProgramOnItsLine) {
  EditorWindow& editor = Furnished();
  QTest::keyClick(&editor.canvas(), Qt::Key_F, Qt::ControlModifier);
  SearchPanel& search = editor.search();
  EXPECT_TRUE(search.findText->hasFocus());
  QTest::keyClicks(search.findText, "open");
  QTest::keyClick(search.findText, Qt::Key_Return);
  // "open" is in the guard's second line, "#send door:open", and in the door's third, ":open". The
  // columns give the board, the creature and the line, counted from 1.
  ASSERT_EQ(search.Matches().size(), 2u);
  EXPECT_EQ(Column(search.list, 0), QStringList({"2", "2"}));
  EXPECT_EQ(Column(search.list, 1), QStringList({"3", "4"}));
  EXPECT_EQ(Column(search.list, 2), QStringList({"2", "3"}));
  // Stays -1 if no dialog is opened, so the check below cannot pass by accident.
  int openedLine = -1;
  // Takes the place of running a dialog modally, which would block the test; it reads what it
  // needs and closes the dialog itself.
  editor.runDialog = [&](QDialog& dialog) {
    auto* program = dynamic_cast<ProgramEditor*>(&dialog);
    ASSERT_NE(program, nullptr);
    openedLine = program->text->textCursor().blockNumber();
    dialog.reject();
  };
  search.list->setCurrentItem(search.list->topLevelItem(1));
  emit search.list->itemActivated(search.list->topLevelItem(1), 0);
  EXPECT_EQ(openedLine, 2);
  EXPECT_EQ(editor.canvas().Cursor(), QPoint(7, 5));
}

TEST_F(EditorPanels, ReplaceAllIsOneStepAndAsksBeforeRenamingWhatOthersSendTo) {
  EditorWindow& editor = Furnished();
  SearchPanel& search = editor.search();
  QStringList asked;
  bool agree = false;
  // Holds its variables by reference, so changing agree later changes the answer to the next
  // question.
  editor.confirm = [&](const QString&, const QString& text, const QString&) {
    asked << text;
    return agree;
  };
  // Returns a copy of the program as it is at the time of the call, so each check sees the latest
  // step.
  const auto code = [&editor](int slot) { return editor.document().game().creature(2, slot).Code; };
  search.findText->setText("door");
  search.replaceText->setText("gate");
  // The signal is emitted directly to run the search, since replacing works on the matches found.
  search.findText->returnPressed();
  search.replaceAll->click();
  // "door" is in the guard's send and in the door's own name. Replacing the second renames a
  // creature that another program sends to, so there is one question for the whole replacement,
  // and refusing it changes nothing.
  ASSERT_EQ(asked.size(), 1);
  EXPECT_TRUE(asked[0].contains("@door")) << asked[0].toStdString();
  EXPECT_EQ(code(4), "@door\r#end\r:open\rCreak.");
  agree = true;
  search.replaceAll->click();
  EXPECT_EQ(code(3), "@guard\r#send gate:open\rHalt!");
  EXPECT_EQ(code(4), "@gate\r#end\r:open\rCreak.");
  EXPECT_TRUE(search.Matches().empty());  // searched again
  // A single undo has to bring back both programs, which shows that they were changed in one step.
  editor.action("editorUndo")->trigger();
  EXPECT_EQ(code(3), "@guard\r#send door:open\rHalt!");
  EXPECT_EQ(code(4), "@door\r#end\r:open\rCreak.");
  // One match alone, which renames nothing.
  asked.clear();
  search.findText->setText("Halt");
  search.replaceText->setText("Stop");
  search.findText->returnPressed();
  search.replaceOne->click();
  EXPECT_TRUE(asked.empty());
  EXPECT_EQ(code(3), "@guard\r#send door:open\rStop!");
}

TEST_F(EditorPanels, TheHistoryGoesBackToTheStepChosen) {
  EditorWindow& editor = EditFixture();
  // Nothing is chosen in the palette, so Space plots the element it starts with, a solid, and each
  // tile makes one step of the history.
  for (QPoint tile : {QPoint(2, 2), QPoint(3, 2), QPoint(4, 2)}) {
    editor.canvas().SetCursor(tile);
    Keys({Qt::Key_Space});
  }
  QStringList shown;
  editor.runDialog = [&](QDialog& dialog) {
    // A cast to a reference throws if another kind of dialog is opened, so the wrong one cannot go
    // unnoticed.
    auto& history = dynamic_cast<HistoryDialog&>(dialog);
    for (int i = 0; i < history.steps->count(); ++i) shown << history.steps->item(i)->text();
    // Row 0 is the state before the first step and row n the state after step n, so three plots
    // leave row 3 current. Going to row 1 keeps the tile at (2, 2) and takes back (3, 2) and (4,
    // 2).
    EXPECT_EQ(history.steps->currentRow(), 3);
    history.steps->setCurrentRow(1);
    history.accept();
  };
  editor.action("editorHistory")->trigger();
  EXPECT_EQ(shown.mid(1), QStringList({"Plot, board 2", "Plot, board 2", "Plot, board 2"}));
  EXPECT_EQ(editing::TileAt(editor.document(), 2, 2, 2).element, kSolid);
  EXPECT_EQ(editing::TileAt(editor.document(), 2, 3, 2).element, kEmpty);
  EXPECT_EQ(editor.action("editorRedo")->text(), "Redo Plot");
  editor.runDialog = [](QDialog& dialog) {
    auto& history = dynamic_cast<HistoryDialog&>(dialog);
    // Steps gone back over stay in the list, marked, so that choosing row 3 can do them again.
    EXPECT_TRUE(history.steps->item(3)->text().endsWith("(undone)"));
    history.steps->setCurrentRow(3);
    history.accept();
  };
  editor.action("editorHistory")->trigger();
  EXPECT_EQ(editing::TileAt(editor.document(), 2, 4, 2).element, kSolid);
}

TEST_F(EditorPanels, AStampIsKeptAcrossRunsAndPlottedLikeThePattern) {
  {
    EditorWindow& editor = Furnished();
    editor.askText = [](const QString&, const QString&) { return QString("guard post"); };
    editor.canvas().SetCursor({5, 5});
    Keys({Qt::Key_Right, Qt::Key_Right}, Qt::ShiftModifier);  // the lion and the guard
    editor.stamps().keepButton()->click();
    // A stamp just kept is chosen at once, by its index in the list.
    EXPECT_EQ(editor.ChosenStamp(), 0);
    EXPECT_TRUE(editor.StatusText().contains("the stamp \"guard post\""))
        << editor.StatusText().toStdString();
    editor.canvas().SetCursor({20, 20});
    // Plots the whole stamp from the cursor to the right: the lion lands on (20, 20) and the
    // guard, with its program, on (21, 20).
    Keys({Qt::Key_Space});
    EXPECT_EQ(editing::TileAt(editor.document(), 2, 20, 20).element, kLion);
    EXPECT_EQ(editing::TileAt(editor.document(), 2, 21, 20).creature->Code,
              "@guard\r#send door:open\rHalt!");
    // A tile chosen in the palette is the pattern again.
    Choose(editor, kSolid);
    EXPECT_EQ(editor.ChosenStamp(), -1);
    // The document has unsaved changes, so closing asks about them; this answers in the author's
    // place.
    editor.askUnsaved = [](const QString&) { return EditorWindow::Unsaved::Discard; };
    editor.close();
    // Lets the close finish, including any deferred deletion, which qWait delivers. Editor() opens
    // a new window only when the main window no longer has one.
    QApplication::processEvents();
    QTest::qWait(1);
  }
  // A stamp damaged in the settings file is shown so, and kept as it is.
  const QString settings = DesktopSettingsPath(platform);
  {
    // Written out when the object goes at the end of this block, before the next editor reads the
    // settings.
    QSettings file(settings, QSettings::IniFormat);
    file.beginWriteArray("EditorStamps");
    // Index 1 is the second entry, so the stamp kept above stays as the first, and closing the
    // array records a size of two.
    file.setArrayIndex(1);
    file.setValue("name", "broken");
    file.setValue("clip", "clip 9");
    file.endArray();
  }
  EditorWindow& again = Editor();
  QListWidget* list = again.stamps().list();
  ASSERT_EQ(list->count(), 2);
  EXPECT_TRUE(list->item(1)->text().startsWith("broken (damaged"))
      << list->item(1)->text().toStdString();
  list->setCurrentRow(1);
  // A damaged stamp can be selected in the list but is not taken for plotting, so the choice stays
  // at -1.
  EXPECT_EQ(again.ChosenStamp(), -1);
  list->setCurrentRow(0);
  EXPECT_EQ(again.ChosenStamp(), 0);
  again.canvas().SetCursor({40, 3});
  Keys({Qt::Key_Space});
  // The second tile of the stamp is checked, so more than its first tile has come back from the
  // settings.
  EXPECT_EQ(editing::TileAt(again.document(), 2, 41, 3).element, kObject);
}

TEST_F(EditorPanels, ThumbnailsArePaintedAfterAPauseOnlyForBoardsThatChanged) {
  EditorWindow& editor = Furnished();
  editor.action("editorBoardAdd")->trigger();
  editor.action("editorBoardAdd")->trigger();
  QListWidget* list = editor.boardList().list();
  ASSERT_EQ(list->count(), 4);
  // Longer than the pause before the window paints its thumbnails.
  QTest::qWait(400);
  for (int row = 0; row < 4; ++row) EXPECT_FALSE(list->item(row)->icon().isNull()) << row;
  // A separate set of pictures with nothing painted yet, so the counts do not depend on what the
  // window has done. Refresh returns how many pictures it had to paint.
  BoardThumbnails pictures;
  editing::WorldDocument& document = editor.document();
  EXPECT_GT(pictures.Refresh(document.game(), 4), 0);
  EXPECT_EQ(pictures.Refresh(document.game(), 4), 0);  // nothing changed
  ASSERT_TRUE(editing::Plot(document, 2, 1, 1, {kSolid, 0x0E, {}}));
  EXPECT_EQ(pictures.Refresh(document.game(), 4), 1);
  const QImage second = pictures.Of(2);
  ASSERT_TRUE(editing::MoveBoard(document, 2, 4));
  // The boards have new numbers but the same contents, so nothing is painted and board 2's picture
  // is found under 4.
  EXPECT_EQ(pictures.Refresh(document.game(), 4), 0);
  EXPECT_EQ(pictures.Of(4), second);
}

TEST_F(EditorPanels, ADragInTheBoardListReordersTheBoards) {
  EditorWindow& editor = Furnished();
  editor.action("editorBoardAdd")->trigger();
  editing::BoardInfo third = editing::InfoOf(editor.document(), 3);
  third.name = "Third";
  // Points at the board that the move will renumber, to show that exits are adjusted.
  third.exitWest = 2;
  ASSERT_TRUE(editing::SetBoardInfo(editor.document(), 3, third));
  editor.GoToBoard(3);
  QListWidget* list = editor.boardList().list();
  // What a drop of row 2 above row 1 does to the list's rows.
  ASSERT_TRUE(list->model()->moveRow(QModelIndex(), 2, QModelIndex(), 1));
  QApplication::processEvents();
  // Rows count from 0 and boards from 1, so row 2 moved before row 1 makes board 3 board 2. The
  // old board 2 becomes 3, and the exit that led to it changes from 2 to 3.
  EXPECT_EQ(editing::InfoOf(editor.document(), 2).name, "Third");
  EXPECT_EQ(editing::InfoOf(editor.document(), 2).exitWest, 3);  // the exit followed
  EXPECT_TRUE(list->item(1)->text().endsWith("Third")) << list->item(1)->text().toStdString();
  // Above the title board: refused, and the list shows the boards as they are.
  ASSERT_TRUE(list->model()->moveRow(QModelIndex(), 2, QModelIndex(), 0));
  QApplication::processEvents();
  EXPECT_TRUE(list->item(0)->text().startsWith("1. ")) << list->item(0)->text().toStdString();
  // Exactly one box for both moves, so the move that was allowed showed none.
  EXPECT_EQ(platform.messageBoxes.size(), 1u);  // why it was refused
}

TEST_F(EditorPanels, TheWorldMapShowsTheLinksKeepsThePlacesAndOpensABoard) {
  EditorWindow& editor = Furnished();
  Creature passage = editing::DefaultCreature(kPassage, 0, 0);
  passage.P3 = 40;  // board 41, which the world does not have
  ASSERT_TRUE(editing::Plot(editor.document(), 2, 9, 9, {kPassage, 0x1F, passage}));
  std::vector<WorldMapDialog::Arrow> arrows;
  editor.runDialog = [&](QDialog& dialog) {
    auto& map = dynamic_cast<WorldMapDialog&>(dialog);
    // Copied out, because the dialog is gone by the time the arrows are checked.
    arrows = map.Arrows();
    map.Item(2)->setPos(500, 300);
    // The place must be kept even though the dialog is closed by rejecting it.
    map.reject();
  };
  editor.action("editorWorldMap")->trigger();
  // The passage is the only link between boards here, and its arrow is red because its board is
  // missing.
  ASSERT_EQ(arrows.size(), 1u);
  EXPECT_EQ(arrows[0].link.to, 41);
  EXPECT_TRUE(arrows[0].red);
  QPointF kept;
  editor.runDialog = [&](QDialog& dialog) {
    auto& map = dynamic_cast<WorldMapDialog&>(dialog);
    kept = map.Item(2)->pos();
    map.Open(1);
  };
  editor.action("editorWorldMap")->trigger();
  EXPECT_EQ(kept, QPointF(500, 300));
  EXPECT_EQ(editor.CurrentBoard(), 1);
  // Kept in the settings for this world's file, for the next run.
  EXPECT_EQ(editor.MapPlaces().at(2), QPointF(500, 300));
}

TEST(DialogPlacement, BesideWhatItEditsWithinTheScreen) {
  const QRect screen(0, 0, 1000, 800);
  const QSize size(300, 200);
  struct Case {
    const char* where;
    QRect avoid;
    QPoint at;
  };
  // Beside the thing there is a gap of 8: on the right, 100 + 10 + 8 = 118. At the right edge 918
  // + 300 passes 1000, so it goes left, to 900 - 8 - 300 = 592. Neither side has room for the wide
  // thing, so it goes below, at 100 + 300 + 8 = 408. The other coordinate is centred, 308 - 100 =
  // 208, and held to the screen: 8 - 100 becomes 0 near the top, and 808 becomes 600 in the last
  // case.
  for (const Case& c : {Case{"room on the right", {100, 300, 10, 18}, {118, 208}},
                        Case{"at the right edge", {900, 300, 10, 18}, {592, 208}},
                        Case{"a wide thing", {50, 100, 900, 300}, {349, 408}},
                        Case{"near the top", {900, 0, 10, 18}, {592, 0}},
                        Case{"no room anywhere", {0, 0, 1000, 800}, {349, 600}}}) {
    const QPoint at = PlaceBeside(size, c.avoid, screen);
    EXPECT_EQ(at, c.at) << c.where;
    EXPECT_TRUE(screen.contains(QRect(at, size))) << c.where;
    // Here the thing covers the whole screen, so an overlap cannot be avoided and only staying on
    // the screen is required.
    if (std::string(c.where) != "no room anywhere") {
      EXPECT_FALSE(QRect(at, size).intersects(c.avoid)) << c.where;
    }
  }
}

TEST_F(EditorPanels, TheCreatureDialogOpensBesideItsTile) {
  EditorWindow& editor = Furnished();
  editor.resize(900, 700);
  QApplication::processEvents();
  QRect dialogAt, tileAt;
  editor.runDialog = [&](QDialog& dialog) {
    dialog.show();  // unplaced, a dialog opens over the middle of its window
    QApplication::processEvents();
    // Read while the dialog is shown and before it closes; for a window this is in screen
    // coordinates.
    dialogAt = dialog.geometry();
    dialog.reject();
  };
  // A lion under the middle of the window, where a dialog opens unless placed.
  BoardCanvas& canvas = editor.canvas();
  const auto middle =
      canvas.TileAt(canvas.mapFromGlobal(editor.mapToGlobal(editor.rect().center())));
  // Empty when the window's middle is not over the board, and then there is no tile to test with.
  ASSERT_TRUE(middle);
  ASSERT_TRUE(editing::Plot(editor.document(), 2, middle->x(), middle->y(), {kLion, 0x0C, {}}));
  canvas.SetCursor(*middle);
  const QRect tile = canvas.TileRect(QRect(*middle, QSize(1, 1)));
  // Moved from the canvas to the screen, so that it can be compared with the dialog's rectangle.
  tileAt = QRect(canvas.mapToGlobal(tile.topLeft()), tile.size());
  Keys({Qt::Key_Return});
  // An empty rectangle intersects nothing, so without this the next check would pass even if no
  // dialog had opened.
  ASSERT_FALSE(dialogAt.isEmpty());
  EXPECT_FALSE(dialogAt.intersects(tileAt));
}

TEST_F(EditorPanels, FindingsAreMadeAgainAfterAPauseAndNameTheFile) {
  EditorWindow& editor = Furnished();
  // The guard sends to a door with the label; a program sent to a missing label is a finding.
  ASSERT_TRUE(editing::SetProgram(editor.document(), 2, 3, "@guard\r#send door:shut"));
  editor.GoToBoard(2);
  // Checked before events are processed again, so findings made during the edit itself would show
  // here.
  EXPECT_TRUE(editor.findings().Findings().empty());  // not on the edit's path
  // Outlasts the pause, after which "door:shut" is reported, as the door has only the label
  // "open".
  QTest::qWait(700);
  ASSERT_FALSE(editor.findings().Findings().empty());
  const QLabel* named = editor.findChild<QLabel*>("editorFindingsWorld");
  EXPECT_TRUE(named->text().contains("fixture.qor")) << named->text().toStdString();
}

TEST_F(EditorPanels, ASavedGameSaysSoInTheTitleAndTheStatusLine) {
  EditorWindow& editor = EditFixture();
  // The mark is set only while the bytes are written and then cleared, so the bytes are a saved
  // game's while the open document is still a world.
  editor.document().game().header.SavedGameMark = 1;
  auto bytes = editor.document().WorldBytes();
  ASSERT_TRUE(bytes);
  editor.document().game().header.SavedGameMark = 0;
  ASSERT_TRUE(editor.OpenBytes(*bytes, "game.sav", ""));
  EXPECT_TRUE(editor.windowTitle().contains("game.sav (a saved game)"))
      << editor.windowTitle().toStdString();
  EXPECT_TRUE(editor.StatusText().startsWith("A saved game")) << editor.StatusText().toStdString();
}

}  // namespace
}  // namespace tessaly
