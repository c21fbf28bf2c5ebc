// The editor takes in a source it opened when the source changes on disk: at once without
// changes of its own, else when the author chooses to; its own saves reload nothing.
#include <gtest/gtest.h>

#include <QTest>
#include <fstream>

#include "desktop/editor/editor_window.h"
#include "editing/tile_editing.h"
#include "format/catalogue.h"
#include "frontends/desktop/widgets/shell_fixture.h"
#include "support/result_checks.h"

namespace tessaly {
namespace {

namespace fs = std::filesystem;
using testing::ShellFixture;
using testing::Succeeded;

void Write(const fs::path& path, const std::string& text) {
  fs::create_directories(path.parent_path());
  std::ofstream(path, std::ios::binary) << text;
}

std::string Board(const std::string& name, const std::string& art) {
  return "name = \"" + name + "\"\ntiles = '''\n" + art +
         "\n'''\n[legend]\n\"@\" = \"player white\"\n\"*\" = \"gem red\"\n[[creature]]\nat = "
         "\"@\"\n";
}

struct EditorSourceReload : ::testing::Test {
  ShellFixture f;
  fs::path source = f.folder / "source";
  std::vector<bool> answers;  // what the author chooses when asked, in turn
  int asked = 0;

  EditorWindow& Open(const fs::path& path) {
    f.window->ShowEditor(QString::fromStdString(path.string()));
    EditorWindow& editor = *f.window->editorWindow();
    editor.confirm = [this](const QString&, const QString&, const QString&) {
      return answers.at(static_cast<std::size_t>(asked++));
    };
    return editor;
  }
  void WriteFolder() {
    Write(source / "world.toml", "name = \"ON DISK\"\n");
    Write(source / "boards" / "1-title.toml", "[[creature]]\nat = [30, 20]\n");
    Write(source / "boards" / "2-hall.toml", Board("Hall", "@"));
    Write(source / "boards" / "3-cellar.toml", Board("Cellar", "@"));
  }
};

TEST_F(EditorSourceReload, AChangeOnDiskIsTakenInOnTheBoardShown) {
  WriteFolder();
  EditorWindow& editor = Open(source);
  editor.GoToBoard(3);
  Write(source / "boards" / "3-cellar.toml", Board("Cellar", "@ *"));
  // The watcher sees the save.
  for (int i = 0; i < 100 && editing::TileAt(editor.document(), 3, 3, 1).element != kGem; ++i)
    QTest::qWait(20);
  EXPECT_EQ(editing::TileAt(editor.document(), 3, 3, 1).element, kGem);
  EXPECT_EQ(editor.CurrentBoard(), 3);
  EXPECT_EQ(asked, 0);
}

TEST_F(EditorSourceReload, ChangesOfItsOwnAreKeptOrLetGoAsTheAuthorChooses) {
  WriteFolder();
  EditorWindow& editor = Open(source);
  ASSERT_TRUE(Succeeded(editing::Plot(editor.document(), 2, 5, 5, {kGem, 0x0C, {}})));
  Write(source / "boards" / "2-hall.toml", Board("Hall", "@ *"));
  answers = {false, true};
  editor.SourceChangedOnDisk();  // keep mine
  EXPECT_EQ(asked, 1);
  EXPECT_EQ(editing::TileAt(editor.document(), 2, 5, 5).element, kGem);
  EXPECT_EQ(editing::TileAt(editor.document(), 2, 3, 1).element, kEmpty);
  editor.SourceChangedOnDisk();  // take theirs
  EXPECT_EQ(asked, 2);
  EXPECT_EQ(editing::TileAt(editor.document(), 2, 5, 5).element, kEmpty);
  EXPECT_EQ(editing::TileAt(editor.document(), 2, 3, 1).element, kGem);
  EXPECT_FALSE(editor.document().Modified());
}

// Saving a one-file source writes the world the editor holds: the change on disk is its
// own, and the undo history stays.
TEST_F(EditorSourceReload, ItsOwnSaveReloadsNothing) {
  const fs::path file = f.folder / "one.toml";
  Write(file, "name = \"ONE\"\n[[board]]\n[[board.creature]]\nat = [30, 20]\n[[board]]\n" +
                  std::string("[[board.creature]]\nat = [5, 5]\n"));
  EditorWindow& editor = Open(file);
  ASSERT_TRUE(Succeeded(editing::Plot(editor.document(), 2, 7, 7, {kGem, 0x0C, {}})));
  ASSERT_TRUE(editor.Save());
  editor.SourceChangedOnDisk();
  EXPECT_EQ(asked, 0);
  EXPECT_TRUE(editor.document().history().CanUndo());
  EXPECT_EQ(editing::TileAt(editor.document(), 2, 7, 7).element, kGem);
}

}  // namespace
}  // namespace tessaly
