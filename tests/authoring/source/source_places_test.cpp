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

// Small source folders are written to a scratch directory and built, and the tests compare the
// places, problems or world that come out. A successful build carries a source map, which is asked
// for the file, line and column behind a board, creature or program line. Failed builds are
// checked for the place and wording of their problems, mainly around how board files are numbered.
// The last test takes its source from the documentation and follows it through the build, a file
// on disk and the loader. The numbers beside this text are the lines the map must give back, so a
// line added here shifts the expected places.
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

TEST(SourcePlaces, BoardsCreaturesAndProgramLinesPointAtTheirSource) {
  const auto folder = ScratchDir() / "hall";
  WriteSourceFile(folder / "world.toml", "name = \"PLACES\"\n");
  WriteSourceFile(folder / "boards" / "1-title.toml", "name = \"Title\"\n");
  WriteSourceFile(folder / "boards" / "2-hall.toml", kHall);
  const auto outcome = authoring::BuildWorldSource(folder);
  ASSERT_TRUE(outcome.world) << ProblemLines(outcome);
  const authoring::SourceMap& map = outcome.world->places;
  const std::string hall = (folder / "boards" / "2-hall.toml").string();
  EXPECT_EQ(map.Board(1), (SourcePlace{(folder / "boards" / "1-title.toml").string(), 1, 1}));
  EXPECT_EQ(map.Board(2), (SourcePlace{hall, 1, 1}));
  EXPECT_EQ(map.Creature(2, 2), (SourcePlace{hall, 10, 1}));
  EXPECT_EQ(map.ProgramLine(2, 2, 0), (SourcePlace{hall, 13, 1}));
  EXPECT_EQ(map.ProgramLine(2, 2, 2), (SourcePlace{hall, 15, 1}));
  // A bound creature's lines are those of the program it runs.
  EXPECT_EQ(map.ProgramLine(2, 3, 1), (SourcePlace{hall, 14, 1}));
  // The closing quotes follow ":touch" directly, so the program has three lines, 0 to 2, and no
  // empty fourth one.
  EXPECT_EQ(map.ProgramLine(2, 2, 3), std::nullopt);
  // The player in slot 1 has no program, so there is no line to point at.
  EXPECT_EQ(map.ProgramLine(2, 1, 0), std::nullopt);
  EXPECT_EQ(map.Board(3), std::nullopt);
}

// One set of board file names and the complete list of problems it must give; a problem too many
// fails the case as surely as one too few.
struct NumberingCase {
  const char* what;
  std::vector<std::string> files;  // in boards/
  // Each problem: the file's name and how its message starts, in the order reported.
  std::vector<std::pair<std::string, std::string>> problems;
};

// Both ends are included and the numbers are not padded, so 1 to 150 gives 150 names from
// "1-b.toml" to "150-b.toml".
std::vector<std::string> Numbered(int first, int last, const std::string& rest) {
  std::vector<std::string> names;
  for (int n = first; n <= last; ++n) names.push_back(std::to_string(n) + rest);
  return names;
}

// Takes the first list by value, so the caller's own list is not changed by the insert.
std::vector<std::string> Joined(std::vector<std::string> a, const std::vector<std::string>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

// A numbering gone wrong is said once, at the first file it concerns; names without a number
// each once, in the order of the names.
TEST(SourcePlaces, BoardFilesAreNumberedWithoutGaps) {
  // The shared middle of the gap message; each case puts the missing board before it and the
  // number the file gives after it, digit for digit.
  const std::string gap =
      "the board files are numbered 1, 2, 3 ... without a gap, and this one gives board ";
  // Names without a number are reported before a gap. With 2002 files in the case from 1000 on,
  // the gap at board 3 is reported and not the limit of 100. Leading zeros do not make another
  // board: "002-a.toml" and "2-b.toml" both claim board 2, and the problem sits at the later name.
  // If the lock, backup or swap files were counted as boards, board 2 would not be missing in
  // their case.
  const std::vector<NumberingCase> cases = {
      {"a gap and a name without a number",
       {"1-title.toml", "3-hall.toml", "4-cellar.toml", "hall.toml"},
       {{"hall.toml", "a board file's name starts with its board number, such as 2-hall.toml"},
        {"3-hall.toml", "board 2 is missing: " + gap + "3"}}},
      {"names without a number",
       {"1-title.toml", "zeta.toml", "alpha.toml", "mid.toml"},
       {{"alpha.toml", "a board file's name starts"},
        {"mid.toml", "a board file's name starts"},
        {"zeta.toml", "a board file's name starts"}}},
      {"more than 100 boards",
       Numbered(1, 150, "-b.toml"),
       {{"101-b.toml",
         "a world holds at most 100 boards; the boards folder holds 150 board files"}}},
      {"numbers from 1000 on",
       Joined(Numbered(1, 2, "-a.toml"), Numbered(1000, 2999, "-b.toml")),
       {{"1000-b.toml", "board 3 is missing: " + gap + "1000"}}},
      {"a number past any int",
       {"1-title.toml", "99999999999999999999-hall.toml"},
       {{"99999999999999999999-hall.toml", "board 2 is missing: " + gap + "99999999999999999999"}}},
      {"editor lock, backup and swap files and hidden files are no boards",
       {"1-title.toml", ".#2-hall.toml", "2-hall.toml~", "2-hall.toml.bak", ".2-hall.toml.swp",
        ".hidden.toml", "3-cellar.toml"},
       {{"3-cellar.toml", "board 2 is missing: " + gap + "3"}}},
      {"two files for one board",
       {"01-title.toml", "2-b.toml", "002-a.toml", "3-c.toml"},
       {{"2-b.toml", "board 2 has two files: 002-a.toml and 2-b.toml"}}},
  };
  for (const NumberingCase& c : cases) {
    SCOPED_TRACE(c.what);
    const auto folder = ScratchDir() / "numbers";
    // The cases share one folder, so files left from the case before would join the next
    // numbering.
    std::filesystem::remove_all(folder);
    // An empty world.toml is enough, but it has to exist: without it the build would stop at
    // "no-world-toml" and never show the numbering.
    WriteSourceFile(folder / "world.toml", "");
    for (const std::string& name : c.files) WriteSourceFile(folder / "boards" / name, "");
    const auto outcome = authoring::BuildWorldSource(folder);
    EXPECT_FALSE(outcome.world);
    ASSERT_EQ(outcome.problems.size(), c.problems.size()) << ProblemLines(outcome);
    for (std::size_t k = 0; k < c.problems.size(); ++k) {
      const authoring::SourceProblem& problem = outcome.problems[k];
      EXPECT_EQ(problem.place,
                (SourcePlace{(folder / "boards" / c.problems[k].first).string(), 1}));
      // Searching backwards from position 0 can match only at the start, so this is a prefix test;
      // cases may give just the opening words of a message.
      EXPECT_EQ(problem.what.rfind(c.problems[k].second, 0), 0u) << problem.what;
    }
  }
}

// What is no source is said in one message: a folder without world.toml, a world file.
TEST(SourcePlaces, WhatIsNoSourceSaysWhatItIs) {
  const auto folder = ScratchDir();
  std::filesystem::create_directories(folder / "empty");
  auto outcome = authoring::BuildWorldSource(folder / "empty");
  ASSERT_EQ(outcome.problems.size(), 1u) << ProblemLines(outcome);
  EXPECT_EQ(outcome.problems.front().code, "no-world-toml");
  // The place is the folder itself, so the text has no line number between the path and "error".
  EXPECT_EQ(outcome.problems.front().Text(),
            (folder / "empty").string() +
                ": error: no world.toml here: a source folder holds world.toml, with the world's "
                "fields, and boards/, with one file a board");

  FixtureWorld world;
  world.AddBoard("Title");
  world.WriteTo(folder / "world.qor");
  outcome = authoring::BuildWorldSource(folder / "world.qor");
  ASSERT_EQ(outcome.problems.size(), 1u) << ProblemLines(outcome);
  EXPECT_EQ(outcome.problems.front().code, "world-file-given");
  EXPECT_NE(outcome.problems.front().what.find("this is a world file, not a source: "
                                               "tessaly-world decompile"),
            std::string::npos);
}

// The example of docs/world-format.md builds, and plays as it says.
TEST(SourcePlaces, TheDocumentedExampleBuilds) {
  const std::string doc = ReadFile(SourceDir() / "docs" / "world-format.md");
  const auto heading = doc.find("## A complete example");
  ASSERT_NE(heading, std::string::npos);
  const auto open = doc.find("```toml\n", heading);
  ASSERT_NE(open, std::string::npos);
  // Skips the 8 characters of the opening fence, its line break included, so the example starts at
  // its first TOML line.
  const auto start = open + 8;
  const std::string example = doc.substr(start, doc.find("```\n", start) - start);
  const auto outcome = authoring::BuildWorldText(example, "first.toml");
  ASSERT_TRUE(outcome.world) << ProblemLines(outcome);
  // Goes through a file so that the checks below see what the loader decodes, not what the builder
  // held in memory.
  const auto path = ScratchDir() / "first.qor";
  WriteBytes(path, outcome.world->bytes);
  const DecodedWorld world(path);
  const Game& game = *world.game;
  EXPECT_EQ(game.header.StartBoard, 1);
  EXPECT_EQ(game.boards[1].BoardName, "Hall");
  // These arrays count from 0, so this is slot 2 of board 2, the Hall.
  const Creature& keeper = game.creatures[1][1];
  EXPECT_EQ(keeper.ID, kObject);
  // Loaded programs end their lines with a carriage return; 7 + 1 + 4 + 1 characters make the 13
  // compared.
  EXPECT_EQ(keeper.Code.substr(0, 13), "@Keeper\r#end\r");
  EXPECT_EQ(game.boards[1].ElementGrid(8, 5), kDoor);
}

}  // namespace
}  // namespace tessaly::testing
