/*
 * Opens the debug window over a loaded world and checks what it shows of a creature's record, how
 * it follows the current board, and how its check box holds the game. Tests write straight into
 * the game's state, then call changescroll, move a scroll bar or let the timer run, and read the
 * controls.
 */
#include "desktop/debug_window.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTest>

#include "desktop/debug_fields.h"
#include "frontends/desktop/widgets/shell_fixture.h"
#include "state/game.h"

namespace tessaly {
namespace {

using testing::ShellFixture;

// The window is reached through its menu action, and the pass lets it appear. debug() dereferences
// the pointer, so the action must have made it.
struct DebugFixture : ShellFixture {
  DebugFixture() {
    Open(WriteWorld());
    window->action("mnuDebug")->trigger();
    Passes(1);
  }
  DebugWindow& debug() { return *window->debugWindow(); }
};

TEST(DebugWindow, HasItsControlsAtTheirPlaces) {
  DebugFixture f;
  DebugWindow& d = f.debug();
  EXPECT_EQ(d.Label1->text(), "Board number");
  EXPECT_EQ(d.Label2->text(), "Object number");
  EXPECT_EQ(d.Check1->text(), "Execution enabled");
  EXPECT_TRUE(d.Check1->isChecked());
  EXPECT_EQ(d.HScroll1->minimum(), 1);
  EXPECT_EQ(d.HScroll1->maximum(), 100);
  EXPECT_EQ(d.HScroll2->maximum(), 255);
  EXPECT_EQ(d.Text1->geometry().topLeft(), QPoint(4, 4));
  EXPECT_EQ(d.Timer1->interval(), 100);
  // 7500 x 6975 twips at least, grown when a control needs it.
  EXPECT_GE(d.width(), 500);
  // At 15 twips to the pixel, 7500 is 500 and 6975 is 465.
  EXPECT_GE(d.height(), 465);
  for (QWidget* child : d.findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
    EXPECT_TRUE(d.rect().contains(child->geometry())) << child->metaObject()->className();
}

TEST(DebugWindow, ShowsThePlayersRecordAndAFreeSlot) {
  DebugFixture f;
  DebugWindow& d = f.debug();
  Creature& player = f.window->game().creature(1, 1);
  player.Code = "@me\r#end";
  player.Xstep = -1;
  player.Color = 31;
  // Fills the boxes again from the record just changed.
  d.changescroll();
  const QString fields = d.Text2->toPlainText();
  // Numbers from zero up carry a leading space where a minus sign would stand: " 31", but "-1".
  EXPECT_TRUE(fields.startsWith("Color: 31\n")) << fields.toStdString();
  EXPECT_TRUE(fields.contains("\nDead:False\n"));
  EXPECT_TRUE(fields.contains("\nXloc: 30\n"));
  EXPECT_TRUE(fields.contains("\nXstep:-1\n"));
  EXPECT_TRUE(fields.endsWith("Ystep: 0\n"));
  // Every field in sight at once: the box needs no scrolling.
  d.show();
  QApplication::processEvents();
  EXPECT_EQ(d.Text2->verticalScrollBar()->maximum(), 0) << "fields hidden below the box";
  // The record parts its lines with carriage returns, the box with line feeds.
  EXPECT_EQ(d.Text1->toPlainText(), "@me\n#end");

  // Moving the scroll bar refreshes the fields by itself, with no call to changescroll. Slot 200
  // holds no creature in this world and reads as dead.
  d.HScroll2->setValue(200);
  EXPECT_TRUE(d.Text2->toPlainText().contains("\nDead:True\n"));
  EXPECT_EQ(d.Label3->text(), " 200");
  EXPECT_EQ(d.Label4->text(), " 1");
}

TEST(DebugWindow, CaptionFollowsTheBoardWithinATenthOfASecond) {
  DebugFixture f;
  EXPECT_EQ(f.debug().windowTitle(), "Debug - Current Board =  1");
  f.window->game().state.CurrentBoard = 2;
  // Longer than the timer's 100 ms, and qWait runs the event loop the timer needs.
  QTest::qWait(150);
  EXPECT_EQ(f.debug().windowTitle(), "Debug - Current Board =  2");
}

TEST(DebugWindow, KeepsTheScrollPositionWhileTheTextStaysTheSame) {
  DebugFixture f;
  std::string code;
  for (int i = 0; i < 200; ++i) code += "#line " + std::to_string(i) + "\r";
  f.window->game().creature(1, 1).Code = code;
  f.debug().changescroll();
  QScrollBar* bar = f.debug().Text1->verticalScrollBar();
  // Halfway down, so that a jump to the top or to the bottom would both be noticed.
  bar->setValue(bar->maximum() / 2);
  const int kept = bar->value();
  f.debug().changescroll();
  EXPECT_EQ(bar->value(), kept);
}

TEST(DebugWindow, ExecutionDisabledStopsTicksButNotPasses) {
  DebugFixture f;
  Game& g = f.window->game();
  f.debug().Check1->click();
  const long ticks = g.loop.ticks;
  // The passes go on while the tick count must stand still.
  f.Passes(6);
  EXPECT_EQ(g.loop.ticks, ticks);
  // A dialog or the console closing does not end it: it is not GameActive.
  g.state.GameActive = true;
  f.Passes(2);
  EXPECT_EQ(g.loop.ticks, ticks);
  f.debug().Check1->click();
  f.Ticks(1);
  // Exactly one more: the ticks held back are not made up for.
  EXPECT_EQ(g.loop.ticks, ticks + 1);
}

TEST(DebugFields, LineEndsAndNumbers) {
  // With 0 each carriage return gains a line feed and one already there stays, so "\r\n" becomes
  // "\r\n\n". With 1 the line feeds are dropped.
  EXPECT_EQ(ConvertLineEnds("a\rb\r\n", 0), "a\r\nb\r\n\n");
  EXPECT_EQ(ConvertLineEnds("a\r\nb\n", 1), "a\rb");
  EXPECT_EQ(DebugNumber(0), " 0");
  EXPECT_EQ(DebugNumber(-5), "-5");
  EXPECT_EQ(DebugCaption(12), "Debug - Current Board =  12");
}

}  // namespace
}  // namespace tessaly
