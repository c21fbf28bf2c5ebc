// A source built and checked in one step: each finding at the line and column of what it is
// about, the key, the tile or the program line, and the warnings the source silences left out.
#include <gtest/gtest.h>

#include "authoring/source/source_fixture.h"
#include "source/source_check.h"

namespace tessaly::testing {
namespace {

// A title board and a hall; `world` and `hall` add lines of their own.
std::string Source(const std::string& world, const std::string& hall) {
  return "name = \"CHECKED\"\n" + world +
         "[[board]]\nname = \"Title\"\n[[board.creature]]\nat = [30, 20]\n"
         "[[board]]\nname = \"Hall\"\n" +
         hall;
}

const char* const kPlayer =
    "[[board.creature]]\n"
    "at = [1, 1]\n"
    "element = \"player\"\n";

struct PlaceCase {
  const char* what;
  std::string source;
  const char* code;
  int line;
  int column;  // 0: not known
};

TEST(SourceCheck, EachFindingIsAtTheLineAndColumnOfWhatItIsAbout) {
  // The line numbers on the right hold only while `world` is empty and the art comes first in the
  // hall.
  const std::string art =
      "tiles = '''\n"               // 8
      "@  #\n"                      // 9
      "'''\n"                       // 10
      "[board.legend]\n"            // 11
      "\"@\" = \"player white\"\n"  // 12
      "\"#\" = \"normal\"\n";       // 13
  const std::vector<PlaceCase> cases = {
      {"a world name longer than the title shows",
       "name = \"A NAME TOO LONG\"\n[[board]]\n[[board]]\n[[board.creature]]\nat = [1, 1]\n"
       "element = \"player\"\n",
       "long-world-name", 1, 8},
      {"a start board the world lacks", Source("start_board = 7\n", kPlayer), "start-board-missing",
       2, 15},
      {"an exit to a board the world lacks",
       Source("", "exits = { east = 9 }\n" + std::string(kPlayer)), "exit-to-nowhere", 8, 9},
      {"a passage to a board the world lacks",
       Source("", std::string(kPlayer) +
                      "[[board.creature]]\nat = [5, 5]\nelement = \"passage\"\ndestination = 9\n"),
       "passage-to-nowhere", 14, 15},
      {"a wall with no colour", Source("", art + kPlayer), "invisible-tile", 9, 4},
      {"an object without a character",
       Source("", std::string(kPlayer) + "[[board.creature]]\nat = [5, 5]\nelement = \"object\"\n"),
       "invisible-object", 11, 1},
      {"a typo in a program",
       Source("", std::string(kPlayer) +
                      "[[board.creature]]\nat = [5, 5]\nelement = \"object\"\np1 = 2\n"
                      "program = '''\n#end\n#go up\n'''\n"),
       "unknown-direction", 17, 1},
  };
  for (const PlaceCase& c : cases) {
    SCOPED_TRACE(c.what);
    const authoring::SourceCheck check = authoring::CheckWorldText(c.source, "w.toml");
    // A finding does not stop the build: each of these sources still gives a world.
    ASSERT_TRUE(check.built) << (check.findings.empty() ? "" : check.findings.front().message);
    // Exactly one, so a mistake must not draw a second finding. The first and last messages are
    // printed to show what came in addition.
    ASSERT_EQ(check.findings.size(), 1u) << check.findings.front().message << "\n"
                                         << check.findings.back().message;
    const authoring::SourceFinding& f = check.findings.front();
    EXPECT_EQ(f.code, c.code) << f.message;
    EXPECT_EQ(f.place.line, c.line) << f.message;
    EXPECT_EQ(f.place.column, c.column) << f.message;
  }
}

TEST(SourceCheck, AllowSilencesWarningsOfTheWorldOrOfOneCreature) {
  const std::string objects =
      std::string(kPlayer) +
      "[[board.creature]]\nat = [5, 5]\nelement = \"object\"\nallow = [\"invisible-object\"]\n"
      "[[board.creature]]\nat = [7, 5]\nelement = \"object\"\n";
  authoring::SourceCheck check = authoring::CheckWorldText(Source("", objects), "w.toml");
  ASSERT_EQ(check.findings.size(), 1u);
  EXPECT_EQ(check.findings.front().place.line, 15);
  EXPECT_EQ(check.silenced, 1);

  check = authoring::CheckWorldText(Source("allow = [\"invisible-object\"]\n", objects), "w.toml");
  EXPECT_TRUE(check.findings.empty());
  // The first object is now covered twice, by its own allow and by the world's, but counts once:
  // two objects, two silenced.
  EXPECT_EQ(check.silenced, 2);
}

}  // namespace
}  // namespace tessaly::testing
