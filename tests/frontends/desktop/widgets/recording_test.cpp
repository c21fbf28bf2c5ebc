// Every game played in the window is recorded: played back by tessaly-run, the recording
// ends in the window's state and screen; File > Replays… lists and plays the recordings.
#include <gtest/gtest.h>

#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>
#include <filesystem>
#include <fstream>

#include "desktop/cheat_window.h"
#include "desktop/game_recorder.h"
#include "desktop/main_window.h"
#include "desktop/replay_store.h"
#include "desktop/replays_window.h"
#include "format/catalogue.h"
#include "frontends/desktop/widgets/shell_fixture.h"
#include "headless/headless.h"
#include "headless/replay_file.h"
#include "headless/state_json.h"
#include "pixels/screen.h"
#include "state/game.h"
#include "support/json_reader.h"
#include "support/run_program.h"
#include "support/test_paths.h"
#include "support/world_fixture.h"

namespace tessaly {
namespace {

namespace fs = std::filesystem;
using testing::ReadFile;
using testing::ShellFixture;

std::vector<fs::path> Recordings(const fs::path& folder) {
  std::vector<fs::path> found;
  if (!fs::exists(folder)) return found;
  for (const auto& entry : fs::directory_iterator(folder))
    if (entry.path().extension() == ".replay") found.push_back(entry.path());
  return found;
}

// The demo world: creatures that move at random, so the seed must be the one used.
fs::path CopyDemo(const fs::path& folder) {
  const fs::path world = folder / "demo.qor";
  fs::copy_file(testing::BundledWorld("demo"), world);
  return world;
}

// A game played back in the same window goes on counting the window's ticks.
std::string StateWithoutTicks(Game& game) {
  std::string state = StateJson(game, RunRecord{});
  const auto at = state.find("\"ticks\": ");
  return state.erase(at, state.find('\n', at) - at);
}

void Hold(ShellFixture& f, Qt::Key key, int ticks) {
  QTest::keyPress(&f.window->screen(), key);
  f.Ticks(ticks);
  QTest::keyRelease(&f.window->screen(), key);
}

// Enter closes the window an object opened, which uses the key up.
void CloseTextWindows(ShellFixture& f) {
  for (int guard = 0; guard < 10 && f.window->game().state.ScrollOpen; ++guard) {
    QTest::keyClick(&f.window->screen(), Qt::Key_Return);
    f.Ticks(2);
  }
  ASSERT_FALSE(f.window->game().state.ScrollOpen);
}

// Plays a game of title ticks, walking, shooting, text windows, a cheat and a quit to the
// title.
void PlayAGame(ShellFixture& f) {
  MainWindow& w = *f.window;
  f.Ticks(7);
  QTest::keyClick(&w.screen(), Qt::Key_P);
  f.Ticks(2);
  Hold(f, Qt::Key_Right, 6);
  QTest::keyPress(&w.screen(), Qt::Key_Shift);
  Hold(f, Qt::Key_Up, 3);
  QTest::keyRelease(&w.screen(), Qt::Key_Shift);
  f.Ticks(4);
  CloseTextWindows(f);
  QTest::keyClick(&w.screen(), Qt::Key_0, Qt::KeypadModifier);
  f.Ticks(3);
  ASSERT_NE(w.cheatWindow(), nullptr);
  QTest::keyClicks(w.cheatWindow()->Text1, "ammo");
  QTest::keyClick(w.cheatWindow()->Text1, Qt::Key_Return);
  Hold(f, Qt::Key_Left, 12);
  f.Ticks(30);
  CloseTextWindows(f);
  QTest::keyClick(&w.screen(), Qt::Key_Escape);
  f.Ticks(1);
  ASSERT_EQ(w.game().state.Mode, kModeTitle);
}

// Plays the one recording kept in tessaly-run and expects the window's state and screen at
// the game's end. Returns the recording.
std::string ExpectTheRunnerReplaysIt(ShellFixture& f) {
  Game& g = f.window->game();
  const std::string state =
      StateJson(g, RunRecord{&f.platform.messageBoxes, &f.platform.positionsPlayed});
  EXPECT_TRUE(SaveScreenshot(g.screen, (f.folder / "window.bmp").string()));
  const auto kept = Recordings(f.folder / "replays");
  if (kept.size() != 1u) {
    ADD_FAILURE() << kept.size() << " recordings kept";
    return {};
  }
  const std::string text = ReadFile(kept[0]);
  const auto run = testing::RunProgram(
      "tessaly-run",
      {"--replay", kept[0].string(), "--state", (f.folder / "replayed.json").string(),
       "--screenshot", (f.folder / "replayed.bmp").string()},
      f.folder);
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(ReadFile(f.folder / "replayed.json"), state) << text;
  EXPECT_EQ(ReadFile(f.folder / "replayed.bmp"), ReadFile(f.folder / "window.bmp"));
  return text;
}

TEST(DesktopRecording, AGameReplayedByTheRunnerEndsInTheWindowsStateAndScreen) {
  ShellFixture f;
  const fs::path world = CopyDemo(f.folder);
  f.platform.clock = &f.window->game().loop.ticks;
  f.Open(world);
  PlayAGame(f);
  EXPECT_NE(ExpectTheRunnerReplaysIt(f).find("cheat ammo"), std::string::npos);
}

// A host who answers a choice in the tick it is made, in a window of its own.
fs::path WriteInn(const fs::path& folder) {
  testing::FixtureWorld world;
  world.header.StartBoard = 1;
  world.AddBoard("Title");
  world.AddBoard("Inn").AddCreatureOn(
      kObject, 0x0F,
      testing::FixtureCreature::At(34, 12).WithCode(
          "@Host\r$Good evening!\rWhat will it be?\r!tea;A cup of tea\r#end\r"
          ":tea\rHere you are.\rMind, it is hot.\r#end"));
  world.WriteTo(folder / "inn.qor");
  return folder / "inn.qor";
}

// Enter closes a window and is used up; tapped again at the very next tick it closes the
// next window, and the replay must press it anew to do the same.
TEST(DesktopRecording, AKeyTappedAgainAtTheNextTickIsReplayedAsANewPress) {
  ShellFixture f;
  f.platform.clock = &f.window->game().loop.ticks;
  f.Open(WriteInn(f.folder));
  MainWindow& w = *f.window;
  QTest::keyClick(&w.screen(), Qt::Key_P);
  f.Ticks(1);
  Hold(f, Qt::Key_Left, 1);
  f.Ticks(2);
  ASSERT_TRUE(w.game().state.ScrollOpen);
  for (int line = 0; line < 2; ++line) {
    QTest::keyClick(&w.screen(), Qt::Key_Down);
    f.Ticks(1);
  }
  for (int tap = 0; tap < 2; ++tap) {
    QTest::keyClick(&w.screen(), Qt::Key_Return);
    f.Ticks(1);
  }
  ASSERT_FALSE(w.game().state.ScrollOpen);
  f.Ticks(3);
  QTest::keyClick(&w.screen(), Qt::Key_Escape);
  f.Ticks(1);
  EXPECT_NE(ExpectTheRunnerReplaysIt(f).find("1 !enter"), std::string::npos);
}

// The game's own state, without the run's clock and the record of its boxes and sounds.
testing::Json GameState(const std::string& state) {
  auto json = testing::ParseJson(state);
  if (!json) return {};
  for (const char* key : {"ticks", "messageBoxes", "sounds"}) json->erase(key);
  return *json;
}

// A world whose start board has a gem east of the player.
fs::path WriteGemWorld(const fs::path& folder) {
  testing::FixtureWorld world;
  world.header.StartBoard = 1;
  world.AddBoard("Title");
  world.AddBoard("Gem").SetTile(31, 12, kGem, 0x0A);
  world.WriteTo(folder / "gem.qor");
  return folder / "gem.qor";
}

void TakeTheGem(ShellFixture& f) {
  QTest::keyClick(&f.window->screen(), Qt::Key_P);
  f.Ticks(1);
  Hold(f, Qt::Key_Right, 2);
  f.Ticks(3);
  QTest::keyClick(&f.window->screen(), Qt::Key_Escape);
  f.Ticks(1);
}

// A hint is shown once a run: a world loaded later in the run is recorded with the hints
// already shown, and its replay does not show them either.
TEST(DesktopRecording, ALaterWorldOfTheRunIsReplayedWithTheHintsAlreadyShown) {
  ShellFixture f;
  const fs::path world = WriteGemWorld(f.folder);
  f.Open(world);
  TakeTheGem(f);
  ASSERT_TRUE(f.window->game().state.hints.gem);
  const auto first = Recordings(f.folder / "replays");
  ASSERT_EQ(first.size(), 1u);
  fs::rename(first[0], f.folder / "first.replay");

  f.Open(world);
  QTest::keyClick(&f.window->screen(), Qt::Key_P);
  f.Ticks(1);
  Hold(f, Qt::Key_Right, 2);
  f.Ticks(3);
  const testing::Json state = GameState(StateJson(f.window->game(), RunRecord{}));
  ASSERT_TRUE(SaveScreenshot(f.window->game().screen, (f.folder / "window.bmp").string()));
  ASSERT_EQ(state.at("gems"), 1);
  EXPECT_EQ(state.at("board").at("Message").get<std::string>().find("Gems give"),
            std::string::npos);
  // The program's end keeps the game as it stands.
  f.window->close();
  const auto kept = Recordings(f.folder / "replays");
  ASSERT_EQ(kept.size(), 1u);
  const std::string text = ReadFile(kept[0]);
  EXPECT_NE(text.find("tessaly-replay 2\n"), std::string::npos) << text;
  EXPECT_NE(text.find("\nhints gem\n"), std::string::npos) << text;
  const auto run = testing::RunProgram("tessaly-run",
                                       {"--replay", kept[0].string(), "--state", "-",
                                        "--screenshot", (f.folder / "replayed.bmp").string()},
                                       f.folder);
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(GameState(run.out), state);
  EXPECT_EQ(ReadFile(f.folder / "replayed.bmp"), ReadFile(f.folder / "window.bmp"));
}

// The player blinks on the entry tile of a new game: a world loaded after some ticks of
// another blinks in step with its replay.
TEST(DesktopRecording, ALaterWorldOfTheRunBlinksInStepWithItsReplay) {
  for (int before = 0; before < 3; ++before) {
    for (int paused = 2; paused < 4; ++paused) {
      ShellFixture f;
      const fs::path world = WriteGemWorld(f.folder);
      f.Open(world);
      f.Ticks(before);
      TakeTheGem(f);
      for (const fs::path& earlier : Recordings(f.folder / "replays")) fs::remove(earlier);
      f.Open(world);
      QTest::keyClick(&f.window->screen(), Qt::Key_P);
      f.Ticks(paused);
      ASSERT_TRUE(SaveScreenshot(f.window->game().screen, (f.folder / "window.bmp").string()));
      f.window->close();
      const auto kept = Recordings(f.folder / "replays");
      ASSERT_EQ(kept.size(), 1u);
      const auto run = testing::RunProgram(
          "tessaly-run",
          {"--replay", kept[0].string(), "--screenshot", (f.folder / "replayed.bmp").string()},
          f.folder);
      ASSERT_EQ(run.status, 0) << run.err;
      EXPECT_EQ(ReadFile(f.folder / "replayed.bmp"), ReadFile(f.folder / "window.bmp"))
          << before << " ticks before, " << paused << " paused";
    }
  }
}

TEST(DesktopRecording, OnlyGamesAreKeptAndEachEndKeepsOne) {
  ShellFixture f;
  const fs::path world = CopyDemo(f.folder);
  // Loaded and left on the title: no game, nothing kept.
  f.Open(world);
  f.Ticks(20);
  f.Open(world);
  EXPECT_TRUE(Recordings(f.folder / "replays").empty());
  // A quit to the title keeps the game; a second game from that title is a second file.
  PlayAGame(f);
  EXPECT_EQ(Recordings(f.folder / "replays").size(), 1u);
  QTest::keyClick(&f.window->screen(), Qt::Key_P);
  f.Ticks(15);
  // The program's end keeps the game being played.
  f.window->close();
  const auto kept = Recordings(f.folder / "replays");
  ASSERT_EQ(kept.size(), 2u);
  for (const fs::path& path : kept) {
    const RecordingRead read = ReadRecording(ReadFile(path));
    ASSERT_TRUE(read) << read.reason();
    EXPECT_EQ(read->world, world.string());
    EXPECT_FALSE(read->restored);
  }
}

TEST(DesktopRecording, ACheatHoldingTheCommentSignEndsTheRecordingThereWithANote) {
  GameRecorder recorder;
  recorder.Begin("w.qor", 1, false, 9, HintFlags{}, 0);
  std::array<bool, 256> keys{};
  keys['P'] = true;
  recorder.KeysPolled(keys, 1);
  recorder.GameStarted(0);
  keys = {};
  recorder.KeysPolled(keys, 4);
  recorder.CheatTyped("+a#b", 4);
  recorder.KeysPolled(keys, 5);
  const auto text = recorder.End(9);
  ASSERT_TRUE(text);
  EXPECT_NE(text->find("# recording stopped here"), std::string::npos) << *text;
  const RecordingRead read = ReadRecording(*text);
  ASSERT_TRUE(read) << read.reason();
  EXPECT_EQ(read->Ticks(), 4);
  EXPECT_EQ(GameStartOf(*text), 0);
}

TEST(ReplayStore, KeepsTheLatestTwentyAndListsThemNewestFirst) {
  const fs::path folder = testing::ScratchDir() / "replays";
  Recording recording;
  recording.world = "/worlds/gems.qor";
  recording.AddHold({}, 50);
  const std::string text = RecordingText(recording);
  QDateTime when = QDateTime::fromString("2026-12-24T10:00:00", Qt::ISODate);
  QString error;
  HeadlessPlatform disk;
  for (int i = 0; i < kReplaysKept + 3; ++i)
    ASSERT_FALSE(
        StoreReplay(QString::fromStdString(folder.string()), text, when.addSecs(i), error, disk)
            .isEmpty())
        << error.toStdString();
  std::ofstream(folder / "broken.replay") << "tessaly-replay 1\nworld nonsense\n";
  const auto listed = ListReplays(QString::fromStdString(folder.string()));
  ASSERT_EQ(listed.size(), kReplaysKept);
  EXPECT_TRUE(listed.front().path.contains("10-00-22"));
  EXPECT_TRUE(listed.back().path.contains("10-00-03"));
  EXPECT_EQ(listed.front().world, "/worlds/gems.qor");
  EXPECT_EQ(listed.front().ticks, 50);
  EXPECT_EQ(Recordings(folder).size(), kReplaysKept + 1u);  // the broken one is left alone
}

TEST(ReplayStore, AFolderThatCannotBeMadeIsReported) {
  const fs::path blocker = testing::ScratchDir() / "file";
  std::ofstream(blocker) << "x";
  QString error;
  HeadlessPlatform disk;
  EXPECT_TRUE(StoreReplay(QString::fromStdString((blocker / "replays").string()), "x",
                          QDateTime::currentDateTime(), error, disk)
                  .isEmpty());
  EXPECT_FALSE(error.isEmpty());
}

TEST(ReplaysWindow, ListsTheGamesAndPlaysTheChosenOneBackInTheWindow) {
  ShellFixture f;
  const fs::path world = CopyDemo(f.folder);
  f.Open(world);
  PlayAGame(f);
  const std::string ended = StateWithoutTicks(f.window->game());
  f.window->action("mnuFileReplays")->trigger();
  ReplaysWindow* list = f.window->replaysWindow();
  ASSERT_NE(list, nullptr);
  ASSERT_EQ(list->list()->topLevelItemCount(), 1);
  EXPECT_EQ(list->list()->topLevelItem(0)->text(0), "demo.qor");
  list->findChild<QPushButton*>("cmdPlayFast")->click();
  f.Passes(1);
  ASSERT_TRUE(f.window->InReplay());
  // P pauses and goes on.
  QTest::keyClick(&f.window->screen(), Qt::Key_P);
  EXPECT_TRUE(f.window->driver().Held());
  QTest::keyClick(&f.window->screen(), Qt::Key_P);
  EXPECT_FALSE(f.window->driver().Held());
  // Keys of the player do not reach a game being replayed.
  QTest::keyPress(&f.window->screen(), Qt::Key_Down);
  for (int guard = 0; guard < 2000 && !f.window->driver().Held(); ++guard)
    f.window->driver().RunOnePass();
  QTest::keyRelease(&f.window->screen(), Qt::Key_Down);
  EXPECT_EQ(StateWithoutTicks(f.window->game()), ended);
  // Escape stops and goes back to the world's title; nothing new is recorded.
  QTest::keyClick(&f.window->screen(), Qt::Key_Escape);
  f.Passes(2);
  EXPECT_FALSE(f.window->InReplay());
  EXPECT_EQ(f.window->game().state.Mode, kModeTitle);
  EXPECT_EQ(Recordings(f.folder / "replays").size(), 1u);
}

// A recording of tessaly-run plays in the window too; a file dialog its ticks open is not
// put to the player watching.
TEST(ReplaysWindow, AFileDialogOfAReplayedTickIsAnsweredAsCancelled) {
  ShellFixture f;
  const fs::path world = f.WriteWorld();
  Recording recording;
  recording.world = world.string();
  recording.worldHash = HashOfBytes(ReadFile(world));
  recording.AddHold({}, 3);
  recording.AddHold({'W'}, 1);
  recording.AddHold({'S'}, 1);
  recording.AddHold({}, 3);
  std::ofstream(f.folder / "run.replay") << RecordingText(recording);
  ASSERT_TRUE(
      f.window->PlayReplay(QString::fromStdString((f.folder / "run.replay").string()), true));
  for (int guard = 0; guard < 200 && !(f.window->InReplay() && f.window->driver().Held()); ++guard)
    f.window->driver().RunOnePass();
  EXPECT_TRUE(f.platform.dialogFilters.empty());
  // W set the speed back to 5 and S stepped it on, as in the runner.
  EXPECT_EQ(f.window->game().loop.Speed, 6);
  EXPECT_EQ(f.window->game().loop.ticks, 8);
}

// A game played from a source names the source and the hash of the world it builds to: it
// replays while the source builds to the same bytes, and not once a file of it changes.
TEST(ReplaysWindow, AGamePlayedFromASourceReplaysWhileTheSourceBuildsTheSameWorld) {
  ShellFixture f;
  const fs::path source = f.folder / "demo";
  fs::copy(testing::SourceDir() / "worlds" / "demo", source, fs::copy_options::recursive);
  f.Open(source);
  PlayAGame(f);
  const auto kept = Recordings(f.folder / "replays");
  ASSERT_EQ(kept.size(), 1u);
  const RecordingRead read = ReadRecording(ReadFile(kept[0]));
  ASSERT_TRUE(read) << read.reason();
  EXPECT_EQ(read->world, fs::absolute(source).string());
  EXPECT_EQ(read->worldHash, HashOfBytes(ReadFile(testing::BundledWorld("demo"))));
  EXPECT_TRUE(f.window->PlayReplay(QString::fromStdString(kept[0].string()), true));
  std::ofstream(source / "world.toml", std::ios::app) << "score = 1\n";
  EXPECT_FALSE(f.window->PlayReplay(QString::fromStdString(kept[0].string()), true));
  ASSERT_FALSE(f.platform.messageBoxes.empty());
  EXPECT_NE(f.platform.messageBoxes.back().text.find("which has changed"), std::string::npos);
}

TEST(ReplaysWindow, ARecordingOfAChangedOrMissingWorldIsRefusedNamingTheWorld) {
  ShellFixture f;
  const fs::path world = CopyDemo(f.folder);
  f.Open(world);
  PlayAGame(f);
  const auto kept = Recordings(f.folder / "replays");
  ASSERT_EQ(kept.size(), 1u);
  std::ofstream(world, std::ios::app) << "x";
  EXPECT_FALSE(f.window->PlayReplay(QString::fromStdString(kept[0].string()), false));
  fs::remove(world);
  EXPECT_FALSE(f.window->PlayReplay(QString::fromStdString(kept[0].string()), false));
  std::ofstream(f.folder / "cut.replay") << ReadFile(kept[0]).substr(0, 80);
  EXPECT_FALSE(
      f.window->PlayReplay(QString::fromStdString((f.folder / "cut.replay").string()), false));
  ASSERT_EQ(f.platform.messageBoxes.size(), 3u);
  EXPECT_NE(f.platform.messageBoxes[0].text.find(world.string() + ", which has changed"),
            std::string::npos);
  EXPECT_NE(f.platform.messageBoxes[1].text.find(world.string() + ", which is no longer there"),
            std::string::npos);
  EXPECT_NE(f.platform.messageBoxes[2].text.find("cannot be played"), std::string::npos);
  EXPECT_FALSE(f.window->InReplay());
}

}  // namespace
}  // namespace tessaly
