// The program editor: line numbers, findings on their lines as typed, shared programs.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QTest>
#include <QTextBlock>

#include "desktop/editor/program_editor.h"
#include "desktop/editor/program_text_edit.h"
#include "editing/creature_editing.h"
#include "editing/tile_editing.h"
#include "format/catalogue.h"
#include "support/result_checks.h"

namespace tessaly {
namespace {

using editing::WorldDocument;

// Objects in slots 2 and 3 of board 2, bound to one program, and one in slot 4.
std::unique_ptr<WorldDocument> Objects() {
  auto document = WorldDocument::NewWorld();
  // The board's player already has slot 1, so the objects plotted at x = 1, 2 and 3 take slots 2,
  // 3 and 4. EXPECT is used because ASSERT cannot return from a function that gives back a value.
  for (int x = 1; x <= 3; ++x)
    EXPECT_TRUE(testing::Succeeded(
        editing::Plot(*document, 2, x, 1, editing::TileContent{kObject, 15, {}})));
  EXPECT_TRUE(testing::Succeeded(editing::SetProgram(*document, 2, 2, "@door\n#end\n:open\n#die")));
  // The arguments are the board, the slot to bind and the slot whose program it takes over: slot 3
  // joins slot 2.
  EXPECT_TRUE(testing::Succeeded(editing::BindProgram(*document, 2, 3, 2)));
  return document;
}

TEST(ProgramEditor, ShowsTheProgramWithItsLinesAndWhoSharesIt) {
  auto document = Objects();
  ProgramEditor editor(*document, 2, 2);
  EXPECT_EQ(editor.text->toPlainText(), "@door\n#end\n:open\n#die");
  EXPECT_EQ(editor.text->blockCount(), 4);
  EXPECT_TRUE(editor.sharing->text().contains("3")) << editor.sharing->text().toStdString();
  // The dialog is never shown, so isVisible would be false for every widget; isHidden tells
  // whether this one was hidden on purpose.
  EXPECT_FALSE(editor.changeSharers->isHidden());
  EXPECT_EQ(editor.findings->count(), 0);
  ProgramEditor alone(*document, 2, 4);
  EXPECT_TRUE(alone.changeSharers->isHidden());
}

TEST(ProgramEditor, ALongListOfSharersWrapsWithinTheScreen) {
  auto document = Objects();
  for (int x = 4; x <= 60; ++x) {
    ASSERT_TRUE(testing::Succeeded(
        editing::Plot(*document, 2, x, 1, editing::TileContent{kObject, 15, {}})));
    // The slot is looked up from the tile, so the loop does not rely on how slots are handed out.
    // With slots 2 and 3, 59 objects then share the program.
    ASSERT_TRUE(testing::Succeeded(
        editing::BindProgram(*document, 2, editing::SlotAt(*document, 2, x, 1), 2)));
  }
  ProgramEditor editor(*document, 2, 2);
  EXPECT_TRUE(editor.sharing->text().contains("60")) << editor.sharing->text().toStdString();
  // Unwrapped, the list of slots would set the width the dialog asks for, so a bounded size hint
  // shows that the label wraps.
  EXPECT_LT(editor.sizeHint().width(), 800);
}

TEST(ProgramEditor, FindingsAppearOnTheirLinesAsTheAuthorTypes) {
  auto document = Objects();
  ProgramEditor editor(*document, 2, 4);
  editor.show();
  // Slot 4 has no program yet, so the typed text is all of it. Objects 2 and 3 are named door and
  // have the label open, so only the send to nobody is a finding.
  QTest::keyClicks(editor.text, "@key");
  QTest::keyClick(editor.text, Qt::Key_Return);
  QTest::keyClicks(editor.text, "#send nobody:open");
  QTest::keyClick(editor.text, Qt::Key_Return);
  QTest::keyClicks(editor.text, "#send door:open");
  // The check waits for a pause in the typing.
  EXPECT_EQ(editor.findings->count(), 0);
  // The macro keeps the event loop running while it waits, which lets the delayed check fire, and
  // gives up after 3 seconds.
  QTRY_COMPARE_WITH_TIMEOUT(editor.findings->count(), 1, 3000);
  EXPECT_TRUE(editor.findings->item(0)->text().startsWith("Line 2:"))
      << editor.findings->item(0)->text().toStdString();
  EXPECT_EQ(editor.text->MarkedLines().size(), 1u);
  EXPECT_EQ(editor.text->MarkedLines().begin()->first, 1);
  // Choosing a finding goes to its line, as opening the editor on a finding does.
  editor.text->moveCursor(QTextCursor::Start);
  emit editor.findings->itemActivated(editor.findings->item(0));
  EXPECT_EQ(editor.text->textCursor().blockNumber(), 1);
  editor.GoToLine(2);
  EXPECT_EQ(editor.text->textCursor().blockNumber(), 2);
  // Mended, the finding goes.
  editor.text->setPlainText("@key\n#send door:open");
  // Recheck runs the check at once, so there is no pause to wait for.
  editor.Recheck();
  EXPECT_EQ(editor.findings->count(), 0);
  EXPECT_TRUE(editor.text->MarkedLines().empty());
}

TEST(ProgramEditor, OkSetsTheProgramForItsSharersOrAloneAsChosen) {
  auto document = Objects();
  {
    // The editor is opened on slot 3 and the result read from slot 2, which shows that sharers are
    // changed unless the box is cleared. The program is stored with carriage returns between its
    // lines, not the newlines of the text field.
    ProgramEditor editor(*document, 2, 3);
    editor.text->setPlainText("@door\n#end");
    editor.accept();
  }
  EXPECT_EQ(document->game().creature(2, 2).Code, "@door\r#end");
  {
    ProgramEditor editor(*document, 2, 3);
    // With the box cleared, slot 3 gets a program of its own and slot 2 keeps the shared one.
    editor.changeSharers->setChecked(false);
    editor.text->setPlainText("@latch");
    editor.accept();
    EXPECT_EQ(editor.result(), QDialog::Accepted);
  }
  EXPECT_EQ(document->game().creature(2, 2).Code, "@door\r#end");
  EXPECT_EQ(document->game().creature(2, 3).Code, "@latch");
}

TEST(ProgramEditor, ChoosingAnotherProgramBindsToItOnOk) {
  auto document = Objects();
  ProgramEditor editor(*document, 2, 4);
  // Objects 2 and 3 hold the same program; each is offered by its slot.
  ASSERT_EQ(editor.bindTo->count(), 3);
  // Entry 0 is the object's present program, so the other slots begin at index 1.
  EXPECT_EQ(editor.bindTo->itemText(1), "2: @door");
  editor.bindTo->setCurrentIndex(1);
  // QComboBox emits activated only for a choice by the user, not for setCurrentIndex, so the test
  // emits it itself.
  emit editor.bindTo->activated(1);
  EXPECT_EQ(editor.text->toPlainText(), "@door\n#end\n:open\n#die");
  editor.accept();
  // The sharers leave out the slot asked about. Finding 2 and 3 here shows that OK bound slot 4 to
  // their program and did not merely copy its text.
  EXPECT_EQ(editing::ProgramSharers(*document, 2, 4), (std::vector<int>{2, 3}));
}

TEST(ProgramEditor, HighlightsEachPartOfALineByWhatItIs) {
  auto document = Objects();
  ProgramEditor editor(*document, 2, 2);
  const QTextBlock command = editor.text->document()->findBlockByNumber(1);  // "#end"
  const QTextBlock label = editor.text->document()->findBlockByNumber(2);    // ":open"
  // Highlighting colours are kept in the layout of each block, not in the text's own formats. The
  // lists must be non-empty before front() is read.
  ASSERT_FALSE(command.layout()->formats().isEmpty());
  ASSERT_FALSE(label.layout()->formats().isEmpty());
  EXPECT_NE(command.layout()->formats().front().format.foreground(),
            label.layout()->formats().front().format.foreground());
}

// The point of a character of a line, where a tooltip would be asked for.
QPoint PointOf(ProgramTextEdit& edit, int line, int character) {
  // The character counts from 0 within its line and is added to the position where the line's
  // block starts. cursorRect answers in the coordinates of the viewport.
  QTextCursor cursor(edit.document()->findBlockByNumber(line));
  cursor.setPosition(cursor.position() + character);
  return edit.cursorRect(cursor).center();
}

TEST(ProgramEditor, TooltipsSayWhatAWordDoesBesideTheFindingOfItsLine) {
  ProgramTextEdit edit;
  edit.resize(400, 200);
  edit.setPlainText("@guard\n#walk n\n#if blocked s go e\nHello");
  edit.show();
  EXPECT_TRUE(edit.ToolTipAt(PointOf(edit, 1, 2)).startsWith("#walk DIRECTION\n"))
      << edit.ToolTipAt(PointOf(edit, 1, 2)).toStdString();
  // In "#if blocked s go e" character 6 lies within "blocked" and character 12 is the "s", so one
  // line gives different help for each word. Plain text such as "Hello" gives none.
  EXPECT_TRUE(edit.ToolTipAt(PointOf(edit, 2, 6)).startsWith("#if blocked DIRECTION"));
  EXPECT_TRUE(edit.ToolTipAt(PointOf(edit, 2, 12)).startsWith("s\nSouth"));
  EXPECT_TRUE(edit.ToolTipAt(PointOf(edit, 3, 2)).isEmpty());
  edit.MarkLines({{1, "a finding"}});
  // The finding comes first, then an empty line, then the help for the word, so a mark adds to the
  // help instead of replacing it.
  EXPECT_TRUE(edit.ToolTipAt(PointOf(edit, 1, 2)).startsWith("a finding\n\n#walk DIRECTION"));
}

}  // namespace
}  // namespace tessaly
