// The desktop program plays a world source: built in memory when opened, and with --watch
// built again whenever one of its files changes.
#include <gtest/gtest.h>

#include <QLabel>
#include <QTest>
#include <fstream>

#include "format/catalogue.h"
#include "frontends/desktop/widgets/shell_fixture.h"
#include "state/game.h"

namespace tessaly {
namespace {

namespace fs = std::filesystem;
using testing::ShellFixture;

// Folders are made first because ofstream creates only the file. The stream is a temporary, so it
// is flushed and closed at the end of the statement, before the caller opens or watches the file.
void Write(const fs::path& path, const std::string& text) {
  fs::create_directories(path.parent_path());
  std::ofstream(path, std::ios::binary) << text;
}

// The art stands on its own lines between the ''' marks, so "@ *" puts the player in column 1 and
// a gem in column 3 of row 1. The creature is placed by its "@" mark and moves with the art.
std::string Hall(const std::string& art) {
  return "name = \"Hall\"\ntiles = '''\n" + art +
         "\n'''\n[legend]\n\"@\" = \"player white\"\n\"*\" = \"gem red\"\n[[creature]]\nat = "
         "\"@\"\n";
}

// The tests read the hall as board 2, the number its file name starts with.
fs::path WriteSource(const fs::path& folder) {
  const fs::path source = folder / "source";
  Write(source / "world.toml", "name = \"WATCHED\"\n");
  Write(source / "boards" / "1-title.toml", "[[creature]]\nat = [30, 20]\n");
  Write(source / "boards" / "2-hall.toml", Hall("@ *"));
  return source;
}

// Passes until `done` holds, waiting for the file watcher between them; false if it never does.
bool PassUntil(ShellFixture& f, const std::function<bool()>& done) {
  // Up to 200 rounds of 20 ms, at least four seconds in all. qWait runs the event loop, without
  // which the watcher's signals would not arrive.
  for (int i = 0; i < 200 && !done(); ++i) {
    QTest::qWait(20);
    f.Passes(1);
  }
  // Asked once more, so a change made by the last round still counts.
  return done();
}

TEST(SourceWatch, ASourceOpensAsAWorldAndOneWithAMistakeSaysWhy) {
  ShellFixture f;
  const fs::path source = WriteSource(f.folder);
  f.Open(source);
  Game& game = f.window->game();
  EXPECT_EQ(game.state.WorldFileName, source.string());
  EXPECT_EQ(game.header.WorldName.Meant(), "WATCHED");

  // Load World takes the world.toml of a source folder.
  f.window->game().header.WorldName.Assign("");
  // The name was overwritten just above, so reading WATCHED again proves the world was built anew
  // and not left over from the first open.
  f.platform.dialogAnswers.push_back((source / "world.toml").string());
  f.window->action("mnuWorldLoad")->trigger();
  f.Passes(1);
  EXPECT_EQ(game.header.WorldName.Meant(), "WATCHED");

  // The quote opened before Hall is not closed, so the build fails and its reason must reach the
  // message box.
  Write(source / "boards" / "2-hall.toml", "name = \"Hall\n");
  f.Open(source);
  ASSERT_FALSE(f.platform.messageBoxes.empty());
  EXPECT_EQ(f.platform.messageBoxes.back().title, "File Error");
  EXPECT_NE(f.platform.messageBoxes.back().text.find("this text is not closed"), std::string::npos)
      << f.platform.messageBoxes.back().text;
}

TEST(SourceWatch, ASavedChangeReloadsTheBoardInPlayAndAMistakeIsShownOverTheScreen) {
  ShellFixture f;
  const fs::path source = WriteSource(f.folder);
  f.window->WatchSource(QString::fromStdString(source.string()));
  f.Passes(1);
  Game& game = f.window->game();
  ASSERT_EQ(game.header.WorldName.Meant(), "WATCHED");
  QTest::keyClick(&f.window->screen(), Qt::Key_P);
  f.Ticks(1);
  ASSERT_EQ(game.state.Mode, kModePlaying);
  // No source file sets this count, so finding 5 after the reload shows that the game went on and
  // did not start over.
  game.state.gems = 5;

  // The row grows from "@ *" to "@ **", so column 4, empty until now, becomes a gem once the
  // change is in.
  Write(source / "boards" / "2-hall.toml", Hall("@ **"));
  ASSERT_TRUE(PassUntil(f, [&] { return game.board(2).ElementGrid(4, 1) == kGem; }));
  EXPECT_EQ(game.state.Mode, kModePlaying);
  EXPECT_EQ(game.state.CurrentBoard, 2);
  EXPECT_EQ(game.state.gems, 5);

  Write(source / "boards" / "2-hall.toml", "name = \"Hall\n");
  const QLabel* problems = f.window->buildProblems();
  ASSERT_TRUE(PassUntil(f, [&] { return problems->isVisibleTo(f.window.get()); }));
  EXPECT_TRUE(problems->text().contains("this text is not closed"))
      << problems->text().toStdString();
  // A failed build leaves the last good board in play.
  EXPECT_EQ(game.board(2).ElementGrid(4, 1), kGem);

  // With the gems gone column 4 is empty again. The label is checked right after that, so it must
  // be hidden by the time the new board is in.
  Write(source / "boards" / "2-hall.toml", Hall("@"));
  ASSERT_TRUE(PassUntil(f, [&] { return game.board(2).ElementGrid(4, 1) == kEmpty; }));
  EXPECT_FALSE(problems->isVisibleTo(f.window.get()));
}

}  // namespace
}  // namespace tessaly
