// What the editor asks before the author's work is lost or changed out of sight: a save over
// a read-only file, a board that others lead to, a damaged file, and undo on another board.
#include <gtest/gtest.h>

#include <QAction>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <deque>
#include <filesystem>

#include "desktop/editor/board_canvas.h"
#include "desktop/editor/board_list.h"
#include "desktop/editor/editor_window.h"
#include "desktop/editor/findings_list.h"
#include "editing/tile_editing.h"
#include "format/catalogue.h"
#include "frontends/desktop/widgets/shell_fixture.h"
#include "support/run_program.h"
#include "support/world_fixture.h"

namespace tessaly {
namespace {

namespace fs = std::filesystem;

// An editor whose questions are answered from a queue; a question nobody expected fails.
struct Safeguards : testing::ShellFixture {
  EditorWindow& Edit(const fs::path& world) {
    // The editor window is fetched only after ShowEditor, and its confirm is replaced before the
    // world is opened, so that questions asked during opening are answered from the queue too.
    window->ShowEditor();
    EditorWindow& editor = *window->editorWindow();
    editor.confirm = [this](const QString& title, const QString& text, const QString& yes) {
      // The question is recorded before the queue is looked at, so a test can count even one that
      // had no answer ready.
      asked.push_back({title, text, yes});
      if (answers.empty()) {
        ADD_FAILURE() << "asked: " << text.toStdString();
        // An unexpected question is answered with no, so the test goes on without the action it
        // asked about.
        return false;
      }
      const bool answer = answers.front();
      answers.pop_front();
      return answer;
    };
    EXPECT_TRUE(editor.OpenPath(world.string()));
    return editor;
  }
  struct Question {
    QString title;
    QString text;
    QString yes;
  };
  std::vector<Question> asked;
  std::deque<bool> answers;
};

void PlotRightOfThePlayer(EditorWindow& editor) {
  // The player stands at (30, 12) on board 2. The tile beside it starts empty and becomes kSolid,
  // as no element has been chosen from the palette; the undo test relies on both.
  editor.canvas().SetCursor({31, 12});
  QTest::keyClick(&editor.canvas(), Qt::Key_Space);
}

TEST(EditorSafeguards, ASaveOverAReadOnlyWorldIsRefusedAndOffersSaveAs) {
  Safeguards f;
  const fs::path world = f.WriteWorld();
  EditorWindow& editor = f.Edit(world);
  PlotRightOfThePlayer(editor);
  // The bytes are taken after the edit but before any save, so comparing with them later shows
  // that neither attempt wrote to the file.
  const std::string before = testing::ReadFile(world);
  fs::permissions(world, fs::perms(0444));

  // Declining Save As makes Save return false and leaves the world marked as modified, so the edit
  // is still there for the second attempt.
  f.answers = {false};
  EXPECT_FALSE(editor.Save());
  ASSERT_EQ(f.asked.size(), 1u);
  const std::string text = f.asked[0].text.toStdString();
  EXPECT_NE(text.find(world.string() + "\": the file is read-only"), std::string::npos) << text;
  EXPECT_EQ(f.asked[0].yes, "Save As...");
  EXPECT_TRUE(editor.isWindowModified());

  const fs::path copy = f.folder / "copy.qor";
  f.answers = {true};
  // A yes leads on to the file dialog, which takes its path from this second queue. Both answers
  // must be in place before Save is called.
  f.platform.dialogAnswers.push_back(copy.string());
  EXPECT_TRUE(editor.Save());
  EXPECT_EQ(editor.path(), copy.string());
  EXPECT_FALSE(editor.isWindowModified());
  EXPECT_TRUE(f.platform.messageBoxes.empty());
  EXPECT_EQ(testing::ReadFile(world), before);
  EXPECT_EQ(fs::status(world).permissions(), fs::perms(0444));
  // Opening the copy again reads the edit back from disk instead of from the document in memory.
  ASSERT_TRUE(editor.OpenPath(copy.string()));
  EXPECT_EQ(editing::TileAt(editor.document(), 2, 31, 12).element, kSolid);
  // Write permission is given back so that the file does not stay read-only after the test.
  fs::permissions(world, fs::perms(0644));
}

TEST(EditorSafeguards, DeletingABoardOthersLeadToAsksFirstAndItsPassagesAreThenFound) {
  Safeguards f;
  testing::FixtureWorld world;
  world.header.StartBoard = 1;
  world.AddBoard("TITLE");
  testing::FixtureBoard& start = world.AddBoard("START");
  // Exits and passages in the file count boards from 0: 2 is CELLAR, which the editor calls board
  // 3. The passage holds its destination in its third parameter.
  start.exitEast = 2;
  start.AddCreatureOn(kPassage, 0x3F, testing::FixtureCreature::At(20, 3).WithParameters(0, 0, 2));
  world.AddBoard("CELLAR").exitWest = 1;
  world.WriteTo(f.folder / "ways.qor");
  EditorWindow& editor = f.Edit(f.folder / "ways.qor");
  BoardList& boards = editor.boardList();

  // List rows count from 0, so row 2 is board 3.
  boards.list()->setCurrentRow(2);
  f.answers = {false};
  boards.button("boardDelete")->click();
  ASSERT_EQ(f.asked.size(), 1u);
  const std::string text = f.asked[0].text.toStdString();
  EXPECT_NE(text.find("board 3 \"CELLAR\""), std::string::npos) << text;
  // The question lists the ways that lead to the board, each with the board it starts from.
  // CELLAR's own west exit goes away with it and is not among the ways checked here.
  EXPECT_NE(text.find("the east exit of board 2 \"START\""), std::string::npos) << text;
  EXPECT_NE(text.find("the passage at (20, 3) on board 2 \"START\""), std::string::npos) << text;
  EXPECT_EQ(f.asked[0].yes, "Delete");
  EXPECT_EQ(editor.document().BoardCount(), 3);

  f.answers = {true};
  boards.button("boardDelete")->click();
  EXPECT_EQ(editor.document().BoardCount(), 2);
  // Deleting a board does not remove the passage that led to it: it now leads to the title board,
  // and the check reports it at board 2, slot 2.
  editor.action("editorCheck")->trigger();
  const auto& findings = editor.findings().Findings();
  EXPECT_TRUE(std::any_of(findings.begin(), findings.end(), [](const Finding& x) {
    return x.board == 2 && x.slot == 2 && x.what.find("title board") != std::string::npos;
  })) << "the passage now leads to the title board";

  // A board nothing leads to goes without a question.
  boards.button("boardAdd")->click();
  // The queue is empty by now, so a question here would fail the test by itself; the count of 2
  // confirms that none was asked.
  boards.button("boardDelete")->click();
  EXPECT_EQ(editor.document().BoardCount(), 2);
  EXPECT_EQ(f.asked.size(), 2u);
}

TEST(EditorSafeguards, ADamagedWorldSaysWhatIsLostAndOpensOnlyWhenAsked) {
  Safeguards f;
  EditorWindow& editor = f.Edit(f.WriteWorld("whole.qor"));
  const std::string whole = testing::ReadFile(f.folder / "whole.qor");
  const fs::path cut = f.folder / "cut.qor";
  testing::FixtureWorld title;
  title.AddBoard("TITLE");
  // A world holding only the title board ends where the second board's record begins, so its size
  // is the offset of that record. Cutting the whole file 100 bytes later leaves the header and
  // title intact and the second board broken off.
  const std::size_t secondBoard = title.Bytes().size();
  const std::vector<std::uint8_t> bytes(whole.begin(), whole.begin() + secondBoard + 100);
  testing::WriteBytes(cut, bytes);

  // Two answers are queued because opening by path and opening from bytes each ask once. Refusing
  // either must leave the world already open in place.
  f.answers = {false, false};
  EXPECT_FALSE(editor.OpenPath(cut.string()));
  EXPECT_FALSE(editor.OpenBytes(bytes, "cut.qor", ""));
  ASSERT_EQ(f.asked.size(), 2u);
  const std::string text = f.asked[0].text.toStdString();
  EXPECT_NE(text.find(cut.string() + "\" is damaged"), std::string::npos) << text;
  EXPECT_NE(text.find("board 2 is cut short: the file holds 100 of the " +
                      std::to_string(whole.size() - secondBoard) + " bytes of its record"),
            std::string::npos)
      << text;
  EXPECT_EQ(f.asked[0].yes, "Open Anyway");
  EXPECT_EQ(editor.path(), (f.folder / "whole.qor").string()) << "the world open stays";

  f.answers = {true};
  EXPECT_TRUE(editor.OpenPath(cut.string()));
  EXPECT_EQ(editor.path(), cut.string());
  // The board that was cut short still counts: opening anyway keeps both boards.
  EXPECT_EQ(editor.document().BoardCount(), 2);
  EXPECT_TRUE(f.platform.messageBoxes.empty());
}

TEST(EditorSafeguards, UndoAndRedoShowTheBoardTheyChange) {
  Safeguards f;
  EditorWindow& editor = f.Edit(f.WriteWorld());
  PlotRightOfThePlayer(editor);
  // Moving to board 1 first makes undo bring board 2 back into view; otherwise the test would pass
  // without any switch.
  editor.GoToBoard(1);
  editor.action("editorUndo")->trigger();
  EXPECT_EQ(editor.CurrentBoard(), 2);
  EXPECT_EQ(editing::TileAt(editor.document(), 2, 31, 12).element, kEmpty);
  // Undo has just switched to board 2, so the editor must leave it again for redo to be tested in
  // the same way.
  editor.GoToBoard(1);
  editor.action("editorRedo")->trigger();
  EXPECT_EQ(editor.CurrentBoard(), 2);
  EXPECT_EQ(editing::TileAt(editor.document(), 2, 31, 12).element, kSolid);
}

}  // namespace
}  // namespace tessaly
