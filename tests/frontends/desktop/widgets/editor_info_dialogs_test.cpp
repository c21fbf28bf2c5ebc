// The board's and the world's information dialogs of the editor, driven as an author does.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>
#include <QTest>

#include "desktop/editor/board_info_dialog.h"
#include "desktop/editor/world_info_dialog.h"
#include "editing/board_editing.h"
#include "editing/undo.h"
#include "editing/world_info.h"
#include "support/result_checks.h"

namespace tessaly {
namespace {

using editing::WorldDocument;

// A new world already has the title and "First board", so the board added here is number 3.
std::unique_ptr<WorldDocument> ThreeBoards() {
  auto document = WorldDocument::NewWorld();
  EXPECT_TRUE(testing::Succeeded(editing::AddBoard(*document, "Cellar")));
  return document;
}

TEST(BoardInfoDialog, ShowsTheBoardAndSetsWhatIsChosen) {
  auto document = ThreeBoards();
  BoardInfoDialog dialog(*document, 2);
  EXPECT_EQ(dialog.name->text(), "First board");
  // An exit leads nowhere or to a board past the title.
  ASSERT_EQ(dialog.exitEast->count(), 3);
  EXPECT_EQ(dialog.exitEast->itemText(0), "(none)");
  EXPECT_EQ(dialog.exitEast->itemText(2), "3: Cellar");
  // Keys are typed into the text that is there, so the old name has to go first.
  dialog.name->clear();
  QTest::keyClicks(dialog.name, "Hall");
  // The list starts with "(none)" and leaves out the title, so index 0 is no exit, index 1 is
  // board 2 and index 2 is board 3.
  dialog.exitEast->setCurrentIndex(2);
  dialog.dark->setChecked(true);
  QTest::keyClicks(dialog.message, "Welcome");
  dialog.accept();
  EXPECT_EQ(dialog.result(), QDialog::Accepted);
  const editing::BoardInfo info = editing::InfoOf(*document, 2);
  EXPECT_EQ(info.name, "Hall");
  EXPECT_EQ(info.exitEast, 3);
  // An exit that was not touched stays at 0, which stands for none.
  EXPECT_EQ(info.exitNorth, 0);
  EXPECT_TRUE(info.dark);
  EXPECT_EQ(info.message, "Welcome");
  EXPECT_EQ(editing::UndoLabel(*document), "Board information");
}

TEST(BoardInfoDialog, ARefusalIsShownAndTheDialogStaysOpen) {
  auto document = ThreeBoards();
  BoardInfoDialog dialog(*document, 2);
  // A child widget counts as visible only when its window is shown, so the check on the refusal
  // needs this.
  dialog.show();
  // The board chosen goes while the dialog is open.
  dialog.exitWest->setCurrentIndex(2);
  ASSERT_TRUE(testing::Succeeded(editing::DeleteBoard(*document, 3)));
  // The dialog still holds board 3 while the document now ends at board 2, so the change is
  // refused as a whole and the west exit below stays 0.
  dialog.accept();
  EXPECT_TRUE(dialog.isVisible());
  EXPECT_TRUE(dialog.refusal->isVisible());
  EXPECT_TRUE(dialog.refusal->text().contains("board 3")) << dialog.refusal->text().toStdString();
  EXPECT_EQ(editing::InfoOf(*document, 2).exitWest, 0);
}

TEST(WorldInfoDialog, ShowsTheWorldAndSetsWhatIsChosen) {
  auto document = ThreeBoards();
  WorldInfoDialog dialog(*document);
  // The item's data is the board's number, which need not equal its index in the list.
  EXPECT_EQ(dialog.startBoard->currentData().toInt(), 2);
  ASSERT_EQ(dialog.startBoard->count(), 3);
  // Typed without clearing, since a new world's name is empty.
  QTest::keyClicks(dialog.name, "CAVES");
  dialog.startBoard->setCurrentIndex(2);
  dialog.gems->setValue(12);
  dialog.keys[3]->setChecked(true);
  QTest::keyClicks(dialog.flags[1], "metguide");
  dialog.accept();
  EXPECT_EQ(dialog.result(), QDialog::Accepted);
  const editing::WorldInfo info = editing::WorldInfoOf(*document);
  EXPECT_EQ(info.name, "CAVES");
  EXPECT_EQ(info.startBoard, 3);
  EXPECT_EQ(info.gems, 12);
  EXPECT_TRUE(info.keys[3]);
  EXPECT_EQ(info.flags[1], "metguide");
  // Texts are held to what the file keeps.
  EXPECT_EQ(dialog.flags[0]->maxLength(), 20);
}

}  // namespace
}  // namespace tessaly
