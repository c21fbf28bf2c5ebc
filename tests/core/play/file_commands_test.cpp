/*
 * Runs the file commands against a headless platform whose dialogs take their answers from a
 * prepared list, an empty list standing for a cancelled dialog. A typical test builds a game,
 * queues a path in `dialogAnswers`, runs one command, and then checks the game state along with
 * the filters, message boxes and menu items the platform recorded. Answers must be queued before
 * the command runs, since the dialog takes them as it opens. World and saved-game files are built
 * with `FixtureWorld` and written to a scratch folder, so the restore command reads real files.
 */
#include "play/file_commands.h"

#include <gtest/gtest.h>

#include <fstream>

#include "display/scroll_window.h"
#include "play/make_game.h"
#include "support/board_setup.h"
#include "support/test_paths.h"
#include "support/world_fixture.h"

namespace tessaly {
namespace {

using testing::TestGame;

// Remembers whether the game was suspended while each dialog was open.
class WatchingPlatform : public HeadlessPlatform {
 public:
  // Notes the title and GameActive first and then lets the base class record the filter and give
  // the answer, so the flag is read at the moment the dialog would be on the screen.
  std::string OpenFile(std::string_view title, std::string_view filter) override {
    titles.emplace_back(title);
    activeDuringDialog.push_back(game->state.GameActive);
    return HeadlessPlatform::OpenFile(title, filter);
  }
  std::string SaveFile(std::string_view title, std::string_view filter) override {
    // Goes through OpenFile so that save dialogs are watched in the same way and share its lists
    // and answers.
    return OpenFile(title, filter);
  }
  // Not owned. It can be set only after MakeGame, which itself needs the platform, and must be set
  // before the first dialog, because OpenFile reads through it.
  Game* game = nullptr;
  std::vector<std::string> titles;
  std::vector<bool> activeDuringDialog;
};

TEST(Dialogs, SuspendTheGameWhileOpenWhateverTheOutcome) {
  WatchingPlatform platform;
  auto game = MakeGame(platform.seams());
  platform.game = game.get();
  // Starts from true, so that the last check can tell a restored flag from one that stayed false.
  game->state.GameActive = true;
  // One answer for two dialogs: the first returns "a.qor", the second finds the list empty and
  // returns "", the cancelled outcome.
  platform.dialogAnswers = {"a.qor"};
  EXPECT_EQ(ShowOpenDialog(*game, kWorldFilter), "a.qor");
  EXPECT_EQ(ShowSaveDialog(*game, kSavedGameFilter), "");
  EXPECT_EQ(platform.activeDuringDialog, (std::vector<bool>{false, false}));
  EXPECT_EQ(platform.titles, (std::vector<std::string>{"Select a file(s)", "Select a file(s)"}));
  EXPECT_EQ(platform.dialogFilters,
            (std::vector<std::string>{"World Files (*.QOR)|*.qor", "Saved Games (*.SAV)|*.sav"}));
  EXPECT_TRUE(game->state.GameActive);
}

TEST(LoadWorldCommand, CancelledStillSilencesAndSetsSpeedFive) {
  TestGame t;
  Game& game = *t.game;
  game.loop.Speed = 9;
  t.platform.positionsPlayed.clear();
  // Cancelling reports false, yet the speed has gone from 9 to 5 and sound 112 has been played, so
  // both happen whatever the dialog answers. The world on show stays loaded.
  EXPECT_FALSE(LoadWorldCommand(game));
  EXPECT_EQ(game.loop.Speed, 5);
  EXPECT_EQ(t.Sounds(), std::vector<int>{112});
  EXPECT_EQ(game.state.Mode, kModeTitle);
  EXPECT_TRUE(game.board(1).Loaded);
}

TEST(RestoreGameCommand, CancelledChangesNothing) {
  TestGame t;
  Game& game = *t.game;
  game.loop.Speed = 9;
  const Board before = game.board(1);
  // Unlike the load command, a cancelled restore must leave the speed at 9 as well.
  EXPECT_FALSE(RestoreGameCommand(game));
  EXPECT_EQ(game.loop.Speed, 9);
  EXPECT_EQ(game.state.Mode, kModeTitle);
  EXPECT_TRUE(game.board(1) == before);
  EXPECT_EQ(t.platform.dialogFilters, std::vector<std::string>{"Saved Games (*.SAV)|*.sav"});
}

TEST(RestoreGameCommand, AFileThatIsNotAWorldStartsNoGame) {
  TestGame t;
  Game& game = *t.game;
  const auto path = testing::ScratchDir() / "bad.sav";
  testing::FixtureWorld world;
  world.AddBoard("Title");
  // With its magic zeroed the file is no longer recognised as a world, although the rest of it is
  // well formed.
  world.header.magic = {0, 0};
  world.WriteTo(path);
  t.platform.dialogAnswers = {path.string()};
  EXPECT_FALSE(RestoreGameCommand(game));
  ASSERT_EQ(t.platform.messageBoxes.size(), 1u);
  EXPECT_EQ(t.platform.messageBoxes[0].title, "File Error");
  EXPECT_NE(game.state.Mode, kModePlaying);
}

TEST(RestoreGameCommand, PlayStartsAtOnceWithTheSavedCounters) {
  TestGame t;
  Game& game = *t.game;
  testing::FixtureWorld saved;
  // The header counts boards from 0 and the game from 1, so StartBoard 1 becomes CurrentBoard 2,
  // the one named "Second".
  saved.header.StartBoard = 1;  // the board that was being played
  saved.header.ammo = 7;
  saved.header.gems = 3;
  saved.header.health = 42;
  // The header's keys are one place lower than the game's: keys[2] arrives as Keys[3], as Keys[0]
  // is the black key.
  saved.header.keys[2] = 1;  // cyan
  // This file carries the mark and keeps its counters; the world file in the next test is written
  // without setting it, and there the counters give way to those of a new game.
  saved.header.SavedGameMark = 7;
  saved.AddBoard("Title");
  saved.AddBoard("Second").PlacePlayer(12, 8);
  const auto path = testing::ScratchDir() / "game.sav";
  saved.WriteTo(path);
  t.platform.dialogAnswers = {path.string()};
  ASSERT_TRUE(RestoreGameCommand(game));
  EXPECT_EQ(game.state.Mode, kModePlaying);
  EXPECT_EQ(game.state.CurrentBoard, 2);
  EXPECT_EQ(game.player().Xloc, 12);
  EXPECT_EQ(game.state.ammo, 7);
  EXPECT_EQ(game.state.gems, 3);
  EXPECT_EQ(game.state.health, 42);
  EXPECT_TRUE(game.state.Keys[3]);
  EXPECT_FALSE(t.platform.menuEnabled.at(MenuItem::About));
  EXPECT_TRUE(game.state.GameActive);
}

// A world file's header is the author's, not a game in progress: health 0 there must not
// start the restored game lost.
TEST(RestoreGameCommand, AWorldFileStartsWithTheCountersOfANewGame) {
  TestGame t;
  Game& game = *t.game;
  testing::FixtureWorld world;
  world.header.StartBoard = 1;
  world.header.health = 0;
  world.header.ammo = 7;
  world.header.score = 900;
  world.header.keys[2] = 1;
  world.AddBoard("Title");
  world.AddBoard("Second");
  const auto path = testing::ScratchDir() / "world.qor";
  world.WriteTo(path);
  t.platform.dialogAnswers = {path.string()};
  ASSERT_TRUE(RestoreGameCommand(game));
  EXPECT_EQ(game.state.Mode, kModePlaying);
  EXPECT_EQ(game.state.CurrentBoard, 2);
  // Health 0, ammo 7, score 900 and the key are all dropped for a new game's values; the start
  // board is still taken from the header.
  EXPECT_EQ(game.state.health, 100);
  EXPECT_EQ(game.state.ammo, 0);
  EXPECT_EQ(game.state.score, 0);
  EXPECT_EQ(game.state.Keys, (std::array<bool, 8>{}));
}

TEST(SaveGameCommand, CancelledWritesNothing) {
  TestGame t;
  t.Play();
  SaveGameCommand(*t.game);
  EXPECT_TRUE(t.platform.messageBoxes.empty());
  EXPECT_EQ(t.platform.dialogFilters, std::vector<std::string>{"Saved Games (*.SAV)|*.sav"});
}

TEST(SaveGameCommand, AFailedSaveIsShownAndPlayGoesOn) {
  TestGame t;
  t.Play();
  // The parent folder is never created, so the file cannot be opened for writing. The message must
  // name the file, and play must carry on, not suspended.
  const auto path = (testing::ScratchDir() / "missing-folder" / "game.sav").string();
  t.platform.dialogAnswers = {path};
  SaveGameCommand(*t.game);
  ASSERT_EQ(t.platform.messageBoxes.size(), 1u);
  EXPECT_EQ(t.platform.messageBoxes[0].title, "File Error");
  EXPECT_NE(t.platform.messageBoxes[0].text.find("game.sav"), std::string::npos);
  EXPECT_EQ(t.game->state.Mode, kModePlaying);
  EXPECT_TRUE(t.game->state.GameActive);
}

// The saved game could not hold the window, and the object has read past its text.
TEST(SaveGameCommand, WhileAScrollWindowIsOpenItRefusesAndAsksForNoFile) {
  TestGame t;
  t.Play();
  Game& game = *t.game;
  ShowTextWindow(game, "Hello\rthere", 0);
  const auto path = (testing::ScratchDir() / "game.sav").string();
  // An answer is queued although no dialog should open: if the command did ask, it would get a
  // usable path, and the checks on the filters and on the file would both catch it.
  t.platform.dialogAnswers = {path};
  SaveGameCommand(game);
  EXPECT_TRUE(t.platform.dialogFilters.empty());
  ASSERT_EQ(t.platform.messageBoxes.size(), 1u);
  EXPECT_EQ(t.platform.messageBoxes[0].title, "Save Game");
  EXPECT_NE(t.platform.messageBoxes[0].text.find("scroll window"), std::string::npos);
  EXPECT_FALSE(std::filesystem::exists(path));
  EXPECT_TRUE(game.state.ScrollOpen);
  EXPECT_TRUE(game.state.GameActive);
}

TEST(FileMenuOpened, EnablesSaveGameOnlyDuringPlayWithNoScrollWindowOpen) {
  // An open window matters in the playing rows, where it alone turns the item from enabled to
  // disabled. Outside play the item is disabled even with no window.
  const struct {
    std::int16_t mode;
    bool windowOpen;
    bool enabled;
  } table[] = {{kModeTitle, false, false},
               {kModeNoWorld, false, false},
               {kModePlaying, false, true},
               {kModePlaying, true, false}};
  for (const auto& c : table) {
    TestGame t;
    // A new game for each row, so that the menu item recorded for one row cannot pass for the
    // answer of the next.
    t.game->state.Mode = c.mode;
    t.game->state.ScrollOpen = c.windowOpen;
    FileMenuOpened(*t.game);
    EXPECT_EQ(t.platform.menuEnabled.at(MenuItem::SaveGame), c.enabled)
        << c.mode << (c.windowOpen ? " with a window" : "");
  }
}

TEST(FileExists, TrueOnlyForAFileThatCanBeRead) {
  const auto dir = testing::ScratchDir();
  // The stream is a temporary, so the file is flushed and closed at the end of this statement,
  // before it is looked for.
  std::ofstream(dir / "here.cfg") << "Sound=True\r\n";
  EXPECT_TRUE(FileExists((dir / "here.cfg").string()));
  EXPECT_FALSE(FileExists((dir / "gone.cfg").string()));
  // A folder exists on disk but does not count as a file that can be read.
  EXPECT_FALSE(FileExists(dir.string()));
  EXPECT_FALSE(FileExists(""));
}

}  // namespace
}  // namespace tessaly
