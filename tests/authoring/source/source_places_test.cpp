// The places a built world's boards, creatures and program lines came from, and the
// documented example, which must build as it stands.
#include <gtest/gtest.h>

#include <fstream>

#include "authoring/source/source_fixture.h"
#include "format/catalogue.h"
#include "support/run_program.h"
#include "support/test_paths.h"
#include "support/world_fixture.h"

namespace tessaly::testing {
namespace {

using authoring::SourcePlace;

const char* const kHall =
    "name = \"Hall\"\n"           // 1
    "tiles = '''\n"               // 2
    "@ B\n"                       // 3
    "'''\n"                       // 4
    "[legend]\n"                  // 5
    "\"@\" = \"player\"\n"        // 6
    "\"B\" = \"object white\"\n"  // 7
    "[[creature]]\n"              // 8
    "at = \"@\"\n"                // 9
    "[[creature]]\n"              // 10
    "at = \"B\"\n"                // 11
    "program = '''\n"             // 12
    "@bob\n"                      // 13
    "#end\n"                      // 14
    ":touch'''\n"                 // 15
    "[[creature]]\n"              // 16
    "at = [5, 1]\n"               // 17
    "bound_to = 2\n";             // 18

void Write(const std::filesystem::path& path, const std::string& text) {
  std::filesystem::create_directories(path.parent_path());
  std::ofstream(path, std::ios::binary) << text;
}

TEST(SourcePlaces, BoardsCreaturesAndProgramLinesPointAtTheirSource) {
  const auto folder = ScratchDir() / "hall";
  Write(folder / "world.toml", "name = \"PLACES\"\n");
  Write(folder / "boards" / "1-title.toml", "name = \"Title\"\n");
  Write(folder / "boards" / "2-hall.toml", kHall);
  const auto outcome = authoring::BuildWorldSource(folder);
  ASSERT_TRUE(outcome.world) << ProblemLines(outcome);
  const authoring::SourceMap& map = outcome.world->places;
  const std::string hall = (folder / "boards" / "2-hall.toml").string();
  EXPECT_EQ(map.Board(1), (SourcePlace{(folder / "boards" / "1-title.toml").string(), 1}));
  EXPECT_EQ(map.Board(2), (SourcePlace{hall, 1}));
  EXPECT_EQ(map.Creature(2, 2), (SourcePlace{hall, 10}));
  EXPECT_EQ(map.ProgramLine(2, 2, 0), (SourcePlace{hall, 13}));
  EXPECT_EQ(map.ProgramLine(2, 2, 2), (SourcePlace{hall, 15}));
  // A bound creature's lines are those of the program it runs.
  EXPECT_EQ(map.ProgramLine(2, 3, 1), (SourcePlace{hall, 14}));
  EXPECT_EQ(map.ProgramLine(2, 2, 3), std::nullopt);
  EXPECT_EQ(map.ProgramLine(2, 1, 0), std::nullopt);
  EXPECT_EQ(map.Board(3), std::nullopt);
}

TEST(SourcePlaces, BoardFilesAreNumberedWithoutGaps) {
  const auto folder = ScratchDir() / "gap";
  Write(folder / "world.toml", "");
  Write(folder / "boards" / "1-title.toml", "");
  Write(folder / "boards" / "3-hall.toml", "");
  Write(folder / "boards" / "hall.toml", "");
  const auto outcome = authoring::BuildWorldSource(folder);
  EXPECT_FALSE(outcome.world);
  const std::string problems = ProblemLines(outcome);
  EXPECT_NE(problems.find("3-hall.toml:1: error: this is board file 2 in order"), std::string::npos)
      << problems;
  EXPECT_NE(problems.find("hall.toml:1: error: a board file's name starts with its board number"),
            std::string::npos)
      << problems;
}

// The example of docs/world-format.md builds, and plays as it says.
TEST(SourcePlaces, TheDocumentedExampleBuilds) {
  const std::string doc = ReadFile(SourceDir() / "docs" / "world-format.md");
  const auto heading = doc.find("## A complete example");
  ASSERT_NE(heading, std::string::npos);
  const auto open = doc.find("```toml\n", heading);
  ASSERT_NE(open, std::string::npos);
  const auto start = open + 8;
  const std::string example = doc.substr(start, doc.find("```\n", start) - start);
  const auto outcome = authoring::BuildWorldText(example, "first.toml");
  ASSERT_TRUE(outcome.world) << ProblemLines(outcome);
  const auto path = ScratchDir() / "first.qor";
  WriteBytes(path, outcome.world->bytes);
  const DecodedWorld world(path);
  const Game& game = *world.game;
  EXPECT_EQ(game.header.StartBoard, 1);
  EXPECT_EQ(game.boards[1].BoardName, "Hall");
  const Creature& keeper = game.creatures[1][1];
  EXPECT_EQ(keeper.ID, kObject);
  EXPECT_EQ(keeper.Code.substr(0, 13), "@Keeper\r#end\r");
  EXPECT_EQ(game.boards[1].ElementGrid(8, 5), kDoor);
}

}  // namespace
}  // namespace tessaly::testing
