/*
 * Builds the file dialogs and message boxes without running them modally, and reads their
 * properties back. A filter is written as a label, a bar and a pattern, and becomes Qt's label
 * with the pattern in brackets. The fourth argument of MakeFileDialog chooses between opening and
 * saving. One test shows the dialog, because the names it lists can only be read from its live
 * view.
 */
#include "desktop/qt_dialogs.h"

#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QFileDialog>
#include <QMessageBox>
#include <QTest>
#include <fstream>

#include "play/file_commands.h"
#include "support/test_paths.h"

namespace tessaly {
namespace {

TEST(QtDialogs, FiltersKeepTheGamesOwnText) {
  EXPECT_EQ(QtNameFilter(kWorldFilter), "World Files (*.QOR)");
  EXPECT_EQ(QtNameFilter(kSavedGameFilter), "Saved Games (*.SAV)");
  EXPECT_EQ(QtNameFilter("Pictures|*.bmp"), "Pictures (*.bmp)");
}

TEST(QtDialogs, OpenAsksForOneExistingFileAndSaveAddsTheExtension) {
  const auto open = MakeFileDialog(nullptr, kDialogTitle, kWorldFilter, false, QString());
  EXPECT_EQ(open->windowTitle(), "Select a file(s)");
  EXPECT_EQ(open->fileMode(), QFileDialog::ExistingFile);
  EXPECT_EQ(open->acceptMode(), QFileDialog::AcceptOpen);
  EXPECT_TRUE(open->testOption(QFileDialog::DontUseNativeDialog));
  EXPECT_EQ(open->nameFilters(), QStringList{"World Files (*.QOR)"});

  const auto save = MakeFileDialog(nullptr, kDialogTitle, kSavedGameFilter, true, QString());
  EXPECT_EQ(save->acceptMode(), QFileDialog::AcceptSave);
  // A name typed without an extension gets this one, so "game" is saved as "game.sav".
  EXPECT_EQ(save->defaultSuffix(), "sav");
  // With this option off, Qt asks before an existing file is replaced.
  EXPECT_FALSE(save->testOption(QFileDialog::DontConfirmOverwrite));
}

// The dialog lists worlds whatever the letter case of their extension.
TEST(QtDialogs, TheWorldFilterMatchesExtensionsInAnyCase) {
  const auto folder = testing::ScratchDir();
  for (const char* name : {"a.QOR", "b.qor", "c.Qor", "d.txt", "e.sav"})
    std::ofstream(folder / name) << "x";
  const auto dialog = MakeFileDialog(nullptr, kDialogTitle, kWorldFilter, false,
                                     QString::fromStdString(folder.string()));
  dialog->show();
  auto* list = dialog->findChild<QAbstractItemView*>("listView");
  ASSERT_NE(list, nullptr);
  QStringList shown;
  // Qt reads the folder in the background, so the list is polled for up to 50 waits of 20 ms,
  // about a second; on a timeout the comparison below fails.
  for (int wait = 0; wait < 50 && shown.size() < 3; ++wait) {
    QTest::qWait(20);
    // Each round reads the whole list again, so names from the round before must go.
    shown.clear();
    const QModelIndex root = list->rootIndex();
    for (int row = 0; row < list->model()->rowCount(root); ++row)
      shown << list->model()->index(row, 0, root).data().toString();
  }
  shown.sort();
  EXPECT_EQ(shown, (QStringList{"a.QOR", "b.qor", "c.Qor"}));
}

TEST(QtDialogs, MessageBoxesHaveTheirTitleTextAndOneOkButton) {
  const auto box = MakeMessageBox(nullptr, "File Error", "The game world is not valid.");
  EXPECT_EQ(box->windowTitle(), "File Error");
  EXPECT_EQ(box->text(), "The game world is not valid.");
  EXPECT_EQ(box->standardButtons(), QMessageBox::Ok);
}

}  // namespace
}  // namespace tessaly
