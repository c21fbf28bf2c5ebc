// A world played from its source takes in a new build when the source changes, and the
// player stays on the board it was on.
#include <gtest/gtest.h>

#include <fstream>

#include "authoring/source/source_fixture.h"
#include "format/catalogue.h"
#include "play/make_game.h"
#include "play/world_reader.h"
#include "source/source_reload.h"
#include "state/game.h"
#include "support/test_paths.h"

namespace tessaly::testing {
namespace {

namespace fs = std::filesystem;

std::string Board(const std::string& name, const std::string& art, const std::string& exits) {
  return "name = \"" + name + "\"\nexits = " + exits + "\ntiles = '''\n" + art +
         "\n'''\n[legend]\n\"@\" = \"player white\"\n\"*\" = \"gem red\"\n\"#\" = \"normal\"\n"
         "[[creature]]\nat = \"@\"\n";
}

struct SourceReload : ::testing::Test {
  fs::path source = ScratchDir() / "source";
  HeadlessPlatform platform;
  std::unique_ptr<Game> game = MakeGame(platform.seams());

  void SetUp() override {
    WriteSourceFile(source / "world.toml", "name = \"RELOAD\"\n");
    WriteSourceFile(source / "boards" / "1-title.toml", "[[creature]]\nat = [30, 20]\n");
    WriteSourceFile(source / "boards" / "2-hall.toml", Board("Hall", "@", "{ east = 3 }"));
    WriteSourceFile(source / "boards" / "3-cellar.toml", Board("Cellar", " @ *", "{ west = 2 }"));
    const auto first = authoring::BuildWorldSource(source);
    ASSERT_TRUE(first.world) << ProblemLines(first);
    ASSERT_TRUE(LoadWorld(*game, first.world->bytes, "source"));
  }

  // Play as a player who has walked into the cellar with some gems and a key.
  void PlayInTheCellar() {
    NewGameOnBoard(3);
    game->state.gems = 7;
    game->state.Keys[1] = true;
    game->state.WorldFlags[0] = "LAMP";
  }
  void NewGameOnBoard(int b) {
    game->state.Mode = kModePlaying;
    game->state.CurrentBoard = static_cast<std::int16_t>(b);
  }
};

TEST_F(SourceReload, ABoardFileChangedIsSeenOnTheBoardThePlayerIsOn) {
  PlayInTheCellar();
  WriteSourceFile(source / "boards" / "3-cellar.toml", Board("Cellar", "#@ **", "{ west = 2 }"));
  const auto outcome = authoring::ReloadFromSource(*game, source);
  ASSERT_TRUE(outcome.world) << ProblemLines(outcome);
  EXPECT_EQ(game->state.Mode, kModePlaying);
  EXPECT_EQ(game->state.CurrentBoard, 3);
  EXPECT_EQ(game->board(3).ElementGrid(1, 1), kNormal);
  EXPECT_EQ(game->board(3).ElementGrid(5, 1), kGem);
  EXPECT_EQ(game->player().Xloc, 2);  // a fresh visit: where the board's player stands
  EXPECT_EQ(game->state.gems, 7);
  EXPECT_TRUE(game->state.Keys[1]);
  EXPECT_EQ(game->state.WorldFlags[0], "LAMP");
  // The files to watch: the world's, each board's.
  EXPECT_EQ(outcome.files.size(), 4u);
}

TEST_F(SourceReload, ABoardThatIsGoneSendsThePlayerToTheStartBoard) {
  PlayInTheCellar();
  fs::remove(source / "boards" / "3-cellar.toml");
  WriteSourceFile(source / "boards" / "2-hall.toml", Board("Hall", "@", "{}"));
  const auto outcome = authoring::ReloadFromSource(*game, source);
  ASSERT_TRUE(outcome.world) << ProblemLines(outcome);
  EXPECT_EQ(game->state.CurrentBoard, 2);
  EXPECT_EQ(game->state.gems, 7);
}

TEST_F(SourceReload, ASourceWithAMistakeLeavesTheGameAsItWas) {
  PlayInTheCellar();
  WriteSourceFile(source / "boards" / "3-cellar.toml", "name = \"Cellar\nexits = {}\n");
  const auto outcome = authoring::ReloadFromSource(*game, source);
  EXPECT_FALSE(outcome.world);
  ASSERT_EQ(outcome.problems.size(), 1u) << ProblemLines(outcome);
  EXPECT_EQ(outcome.problems.front().code, "unclosed-text");
  EXPECT_EQ(game->state.CurrentBoard, 3);
  EXPECT_EQ(game->board(3).ElementGrid(4, 1), kGem);
}

// On the title, the new world's title shows and play has not started.
TEST_F(SourceReload, OnTheTitleTheNewTitleShows) {
  WriteSourceFile(source / "boards" / "1-title.toml",
                  "name = \"New title\"\n[[creature]]\nat = [30, 20]\n");
  ASSERT_TRUE(authoring::ReloadFromSource(*game, source).world);
  EXPECT_EQ(game->state.Mode, kModeTitle);
  EXPECT_EQ(game->board(1).BoardName, "New title");
}

}  // namespace
}  // namespace tessaly::testing
