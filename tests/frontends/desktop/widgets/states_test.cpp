// Save states, rewind and fast-forward in the window: F2 keeps the game with its window
// open and F4 puts it back; R held steps back in time, and the recording of a game that
// rewound still replays to the window's end; Space runs fast, silent, with a mark.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>
#include <filesystem>

#include "desktop/debug_window.h"
#include "desktop/main_window.h"
#include "desktop/notice_label.h"
#include "desktop/state_store.h"
#include "desktop/states_window.h"
#include "format/catalogue.h"
#include "frontends/desktop/widgets/shell_fixture.h"
#include "headless/state_json.h"
#include "state/game.h"
#include "support/json_reader.h"
#include "support/run_program.h"
#include "support/test_paths.h"
#include "support/world_fixture.h"

namespace tessaly {
namespace {

namespace fs = std::filesystem;
using testing::ShellFixture;

// A host whose greeting is a window of several lines, beside a gem to take.
fs::path WriteInn(const fs::path& folder, const char* greeting = "Good evening!") {
  testing::FixtureWorld world;
  world.header.StartBoard = 1;
  world.AddBoard("Title");
  testing::FixtureBoard& inn = world.AddBoard("Inn");
  inn.SetTile(31, 12, kGem, 0x0A);
  inn.AddCreatureOn(kObject, 0x0F,
                    testing::FixtureCreature::At(29, 12).WithCode(
                        std::string("@Host\r$") + greeting +
                        "\rWhat will it be?\r!tea;A cup of tea\r#end\r:tea\rHere you are.\r#end"));
  world.WriteTo(folder / "inn.qor");
  return folder / "inn.qor";
}

// A room with a gem east of the player.
fs::path WriteGemRoom(const fs::path& folder) {
  testing::FixtureWorld world;
  world.header.StartBoard = 1;
  world.AddBoard("Title");
  world.AddBoard("Room").SetTile(31, 12, kGem, 0x0A);
  world.WriteTo(folder / "room.qor");
  return folder / "room.qor";
}

void Hold(ShellFixture& f, Qt::Key key, int ticks) {
  QTest::keyPress(&f.window->screen(), key);
  f.Ticks(ticks);
  QTest::keyRelease(&f.window->screen(), key);
}

// The window's own keys act at once, between passes.
void Press(ShellFixture& f, Qt::Key key) {
  QTest::keyClick(&f.window->screen(), key);
}

// The two differ in the game, told in a line rather than two whole states.
void ExpectSameGame(const testing::Json& a, const testing::Json& b) {
  EXPECT_TRUE(a == b) << (a.is_object() ? a.dump().substr(0, 300) : "no state");
}

// The game's own state, without the record of the run's boxes and sounds.
testing::Json GameOnly(Game& game) {
  auto json = testing::ParseJson(StateJson(game, RunRecord{}));
  return json ? *json : testing::Json{};
}

// The recording played by tessaly-run ends in the window's game (the run's clock and its
// records of boxes and sounds apart: the window heard the ticks it went back over too).
void ExpectTheRunnerEndsLikeTheWindow(ShellFixture& f, const fs::path& recording) {
  const auto run = testing::RunProgram("tessaly-run",
                                       {"--replay", recording.string(), "--state", "-"}, f.folder);
  ASSERT_EQ(run.status, 0) << run.err;
  auto replayed = testing::ParseJson(run.out);
  ASSERT_TRUE(replayed);
  auto window = GameOnly(f.window->game());
  for (const char* key : {"ticks", "messageBoxes", "sounds"}) {
    replayed->erase(key);
    window.erase(key);
  }
  ExpectSameGame(*replayed, window);
}

// Starts the inn and plays until the host greets the player in a window.
void GreetTheHost(ShellFixture& f) {
  f.Open(WriteInn(f.folder));
  QTest::keyClick(&f.window->screen(), Qt::Key_P);
  f.Ticks(1);
  // A step away from the entry tile ends the entry pause; the host speaks at once.
  Hold(f, Qt::Key_Down, 1);
  for (int i = 0; i < 10 && !f.window->game().state.ScrollOpen; ++i) f.Ticks(1);
  ASSERT_TRUE(f.window->game().state.ScrollOpen);
}

TEST(DesktopStates, AStateSavedWithAWindowOpenLoadsBackAsItWas) {
  ShellFixture f;
  GreetTheHost(f);
  MainWindow& w = *f.window;
  QTest::keyClick(&w.screen(), Qt::Key_Down);
  f.Ticks(1);
  Press(f, Qt::Key_F7);
  EXPECT_EQ(w.notice().text(), "State slot 2");
  Press(f, Qt::Key_F2);
  EXPECT_EQ(w.notice().text(), "State 2 saved");
  const testing::Json saved = GameOnly(w.game());
  const QString folder = StateFolderFor(w.ReplayFolder() + "/../states", w.game());
  ASSERT_TRUE(fs::exists(StateFilePath(folder, 2).toStdString()));
  EXPECT_TRUE(fs::exists(StatePicturePath(folder, 2).toStdString()));

  QTest::keyClick(&w.screen(), Qt::Key_Return);
  f.Ticks(2);
  Hold(f, Qt::Key_Right, 3);
  ASSERT_FALSE(w.game().state.ScrollOpen);
  ASSERT_FALSE(GameOnly(w.game()) == saved);
  Press(f, Qt::Key_F4);
  EXPECT_EQ(w.notice().text(), "State 2 loaded");
  ExpectSameGame(GameOnly(w.game()), saved);
  EXPECT_TRUE(w.game().state.ScrollOpen);
  // It plays on with its window: Enter closes it.
  QTest::keyClick(&w.screen(), Qt::Key_Return);
  f.Ticks(2);
  EXPECT_FALSE(w.game().state.ScrollOpen);
  Press(f, Qt::Key_F4);

  // A slot this world has no state in is said so, and the game goes on as it was.
  Press(f, Qt::Key_F6);
  Press(f, Qt::Key_F6);
  EXPECT_EQ(w.notice().text(), "State slot 9");
  Press(f, Qt::Key_F4);
  ASSERT_FALSE(f.platform.messageBoxes.empty());
  EXPECT_EQ(f.platform.messageBoxes.back().title, "Load State");
  EXPECT_NE(f.platform.messageBoxes.back().text.find("no state in that slot"), std::string::npos);
  ExpectSameGame(GameOnly(w.game()), saved);
}

// File > States lists the world's slots with their picture and board, loads one and
// deletes one.
TEST(DesktopStates, TheStatesWindowListsLoadsAndDeletesTheWorldsStates) {
  ShellFixture f;
  GreetTheHost(f);
  MainWindow& w = *f.window;
  Press(f, Qt::Key_F2);
  const testing::Json saved = GameOnly(w.game());
  Press(f, Qt::Key_F7);
  Press(f, Qt::Key_F7);
  QTest::keyClick(&w.screen(), Qt::Key_Return);
  f.Ticks(2);
  Press(f, Qt::Key_F2);
  w.action("mnuFileStates")->trigger();
  StatesWindow* states = w.statesWindow();
  ASSERT_NE(states, nullptr);
  QTreeWidget* list = states->list();
  ASSERT_EQ(list->topLevelItemCount(), 2);
  EXPECT_EQ(list->topLevelItem(0)->text(0), "1");
  EXPECT_EQ(list->topLevelItem(1)->text(0), "3");
  EXPECT_EQ(list->topLevelItem(0)->text(2), "Inn");
  EXPECT_FALSE(list->topLevelItem(0)->icon(0).isNull()) << "its picture";

  list->setCurrentItem(list->topLevelItem(1));
  states->findChild<QPushButton*>("cmdDeleteState")->click();
  ASSERT_EQ(list->topLevelItemCount(), 1);
  list->setCurrentItem(list->topLevelItem(0));
  states->findChild<QPushButton*>("cmdLoadState")->click();
  f.Passes(1);
  EXPECT_EQ(w.notice().text(), "State 1 loaded");
  EXPECT_TRUE(w.game().state.ScrollOpen);
}

TEST(DesktopStates, TheStatesOfAWorldThatChangedAreNotOffered) {
  ShellFixture f;
  GreetTheHost(f);
  Press(f, Qt::Key_F2);
  f.Open(WriteInn(f.folder, "Good morning!"));
  QTest::keyClick(&f.window->screen(), Qt::Key_P);
  f.Ticks(1);
  Press(f, Qt::Key_F4);
  ASSERT_FALSE(f.platform.messageBoxes.empty());
  EXPECT_NE(f.platform.messageBoxes.back().text.find("State 1 cannot be loaded"),
            std::string::npos);
}

// Walks, takes the gem, holds R until before it, and walks on the other way; the game is
// recorded as it was finally played.
TEST(DesktopStates, HoldingRStepsBackAndTheRecordingReplaysTheGameAsPlayed) {
  ShellFixture f;
  f.platform.clock = &f.window->game().loop.ticks;
  f.Open(WriteGemRoom(f.folder));
  MainWindow& w = *f.window;
  QTest::keyClick(&w.screen(), Qt::Key_P);
  f.Ticks(5);
  Hold(f, Qt::Key_Right, 3);
  Hold(f, Qt::Key_Down, 3);
  f.Ticks(5);
  ASSERT_GT(w.game().state.gems, 0);
  const long before = w.game().loop.ticks;
  QTest::keyPress(&w.screen(), Qt::Key_R);
  // A step back a pass, each one tick.
  f.Passes(3);
  EXPECT_EQ(w.game().loop.ticks, before - 3);
  for (int i = 0; i < 20 && w.game().state.gems > 0; ++i) f.Passes(1);
  QTest::keyRelease(&w.screen(), Qt::Key_R);
  EXPECT_EQ(w.game().state.gems, 0) << "back before the gem";
  Hold(f, Qt::Key_Left, 3);
  f.Ticks(5);
  QTest::keyClick(&w.screen(), Qt::Key_Escape);
  f.Ticks(1);
  ASSERT_EQ(w.game().state.Mode, kModeTitle)
      << w.game().state.Running << " " << w.game().state.ScrollOpen;

  std::vector<fs::path> kept;
  for (const auto& entry : fs::directory_iterator(f.folder / "replays")) kept.push_back(entry);
  ASSERT_EQ(kept.size(), 1u);
  ExpectTheRunnerEndsLikeTheWindow(f, kept[0]);
  EXPECT_NE(testing::ReadFile(kept[0]).find("left"), std::string::npos);
}

// Walks, saves, walks on, loads the state and walks the other way: the recording kept is
// the game from the state on, and replays to the window's end.
TEST(DesktopStates, AGameGoingOnFromALoadedStateIsRecordedFromThatState) {
  ShellFixture f;
  f.platform.clock = &f.window->game().loop.ticks;
  f.Open(WriteGemRoom(f.folder));
  MainWindow& w = *f.window;
  QTest::keyClick(&w.screen(), Qt::Key_P);
  f.Ticks(2);
  Hold(f, Qt::Key_Down, 2);
  Press(f, Qt::Key_F2);
  Hold(f, Qt::Key_Right, 4);
  Press(f, Qt::Key_F4);
  Hold(f, Qt::Key_Left, 3);
  Hold(f, Qt::Key_Up, 2);
  f.Ticks(3);
  QTest::keyClick(&w.screen(), Qt::Key_Escape);
  f.Ticks(1);
  ASSERT_EQ(w.game().state.Mode, kModeTitle);

  std::vector<fs::path> kept;
  for (const auto& entry : fs::directory_iterator(f.folder / "replays")) kept.push_back(entry);
  ASSERT_EQ(kept.size(), 2u) << "the game before the load, and the game from it";
  const fs::path last =
      testing::ReadFile(kept[0]).find("tessaly-replay 3\n") == 0 ? kept[0] : kept[1];
  ExpectTheRunnerEndsLikeTheWindow(f, last);
}

// Execution switched off in the debug window stops the game between passes: a rewind over
// that stretch puts back the game as it was, not one that walked on while it stood still.
TEST(DesktopStates, RewindingOverExecutionSwitchedOffPutsBackTheGameAsItWas) {
  ShellFixture f;
  f.Open(WriteGemRoom(f.folder));
  MainWindow& w = *f.window;
  QTest::keyClick(&w.screen(), Qt::Key_P);
  f.Ticks(3);
  w.action("mnuDebug")->trigger();
  f.Passes(1);
  QCheckBox& execution = *w.debugWindow()->Check1;
  execution.setChecked(false);
  QTest::keyPress(&w.screen(), Qt::Key_Left);
  f.Passes(6);
  QTest::keyRelease(&w.screen(), Qt::Key_Left);
  execution.setChecked(true);
  f.Ticks(2);
  const testing::Json then = GameOnly(w.game());
  f.Ticks(2);
  QTest::keyPress(&w.screen(), Qt::Key_R);
  f.Passes(2);
  QTest::keyRelease(&w.screen(), Qt::Key_R);
  ExpectSameGame(GameOnly(w.game()), then);
}

TEST(DesktopStates, SpaceRunsFastSilentlyWithAMark) {
  ShellFixture f;
  f.Play();
  MainWindow& w = *f.window;
  auto* mark = w.findChild<QLabel*>("fastForwardMark");
  ASSERT_NE(mark, nullptr);
  Press(f, Qt::Key_Space);
  f.Passes(1);
  EXPECT_TRUE(mark->isVisibleTo(&w));
  EXPECT_EQ(w.driver().Interval(), 0);
  const std::size_t heard = f.platform.positionsPlayed.size();
  w.game().music.MusicString = "cdefg";
  f.Ticks(10);
  EXPECT_EQ(f.platform.positionsPlayed.size(), heard) << "nothing is heard";
  EXPECT_TRUE(w.game().music.MusicString.empty()) << "the music goes on with the ticks";
  Press(f, Qt::Key_Space);
  f.Passes(1);
  EXPECT_FALSE(mark->isVisibleTo(&w));
  EXPECT_NE(w.driver().Interval(), 0);
}

}  // namespace
}  // namespace tessaly
