// A document that nests deeper than any world source needs is refused at its line, with one
// message, before the TOML reader (which recurses once a level) sees it.
#include <gtest/gtest.h>

#include <fstream>

#include "authoring/source/source_fixture.h"
#include "support/test_paths.h"

namespace tessaly::testing {
namespace {

// Generated TOML texts go straight to the world builder, and the tests check which problems come
// back and at which line. The Dotted and Repeated helpers grow keys and brackets to a chosen
// depth, so a source can hold 50000 levels without being written out. One test expects a single
// refusal per deep text, one puts the same characters where they are only text and expects a
// build, and the last checks that a deep file does not hide mistakes in its neighbours.
std::string Dotted(int parts) {
  std::string key = "a";
  for (int k = 1; k < parts; ++k) key += ".a";
  return key;
}

// Appends the piece end to end with no separator, so nested tables need their spaces inside the
// piece; zero times gives an empty text.
std::string Repeated(const std::string& piece, int times) {
  std::string text;
  for (int k = 0; k < times; ++k) text += piece;
  return text;
}

struct DeepCase {
  const char* what;
  std::string source;
  int line;
  const char* message;
};

TEST(SourceNesting, TooDeepIsRefusedAtItsLine) {
  const std::string tooDeep = "nests them at most 32 levels deep";
  const std::vector<DeepCase> cases = {
      {"a dotted key", "name = \"X\"\n" + Dotted(50000) + " = 1\n", 2, "a key of 50000 parts"},
      {"a table header", "[" + Dotted(50000) + "]\n", 1, "a key of 50000 parts"},
      {"a header of a list of tables", "name = \"X\"\n\n[[board]]\n[[" + Dotted(50000) + "]]\n", 4,
       "a key of 50000 parts"},
      {"a dotted key in an inline table", "[[board]]\nexits = { " + Dotted(40) + " = 2 }\n", 2,
       "a key of 40 parts"},
      {"nested lists", "[[board]]\nx = " + Repeated("[", 50000) + Repeated("]", 50000) + "\n", 2,
       "here nest too deep"},
      {"nested inline tables",
       "x = " + Repeated("{ a = ", 50000) + "1" + Repeated(" }", 50000) + "\n", 1,
       "here nest too deep"},
      {"a header and a key, each short enough", "[" + Dotted(20) + "]\n\n" + Dotted(20) + " = 1\n",
       3, "here nest too deep"},
      {"lists over lines", "x = [\n  [\n" + Repeated("[", 40) + Repeated("]", 40) + "]]\n", 3,
       "here nest too deep"},
  };
  for (const DeepCase& c : cases) {
    SCOPED_TRACE(c.what);
    const auto outcome = authoring::BuildWorldText(c.source, "deep.toml");
    EXPECT_FALSE(outcome.world);
    // Stops the test before front() is read from an empty list, and proves that one fault brings
    // no follow-up messages.
    ASSERT_EQ(outcome.problems.size(), 1u) << ProblemLines(outcome);
    EXPECT_EQ(outcome.problems.front().place.line, c.line);
    EXPECT_NE(outcome.problems.front().what.find(c.message), std::string::npos)
        << ProblemLines(outcome);
    EXPECT_NE(outcome.problems.front().what.find(tooDeep), std::string::npos);
  }
}

// Dots and brackets in texts and comments nest nothing: a source full of them builds.
TEST(SourceNesting, TextsAndCommentsNestNothing) {
  // 99 dots and 200 opening brackets, far past the limit of 32 if any of them were counted.
  const std::string deep = Dotted(100) + Repeated("[{", 100);
  const std::string object = "[[board.creature]]\nat = [2, 1]\nelement = \"object\"\nprogram = ";
  // Each program value tries a different way to misjudge where a text ends. The escaped quote
  // before two more quotes must not close the basic multi-line text, and the escaped quote at the
  // start of the one-line text must not end it, or the brackets after it would count as nesting.
  const std::string source = "# " + deep + "\nname = \"a.b.c\"  # " + deep +
                             "\n[[board]]\n[[board]]\n[[board.creature]]\nat = [1, 1]\n" +
                             // literal and basic, one line and many, quotes and escapes inside
                             object + "'''\n" + deep + "\n\"\"\"" + deep + "\n'''\n" +  //
                             object + "\"\"\"\n''' \\\"\"\" " + deep + "\"\"\"\n" +     //
                             object + "\"\\\"" + deep + "\"\n" +                        //
                             object + "'" + deep + "'\n";
  const auto outcome = authoring::BuildWorldText(source, "w.toml");
  EXPECT_TRUE(outcome.world) << ProblemLines(outcome);
}

// In a folder the deep file is refused and the other files are still read.
TEST(SourceNesting, TheOtherFilesOfAFolderAreStillRead) {
  const auto folder = ScratchDir() / "deep";
  std::filesystem::create_directories(folder / "boards");
  std::ofstream(folder / "world.toml") << "nmae = \"X\"\n";
  std::ofstream(folder / "boards" / "1-title.toml") << "\n[" << Dotted(50000) << "]\n";
  std::ofstream(folder / "boards" / "2-hall.toml") << "drak = true\n";
  const auto outcome = authoring::BuildWorldSource(folder);
  EXPECT_FALSE(outcome.world);
  const std::string problems = ProblemLines(outcome);
  EXPECT_NE(problems.find("1-title.toml:2: error: a key of 50000 parts"), std::string::npos)
      << problems;
  EXPECT_NE(problems.find("world.toml:1: error: unknown key \"nmae\""), std::string::npos);
  EXPECT_NE(problems.find("2-hall.toml:1: error: unknown key \"drak\""), std::string::npos);
  // One problem a file: the refused file adds nothing beyond its own message.
  EXPECT_EQ(outcome.problems.size(), 3u) << problems;
}

}  // namespace
}  // namespace tessaly::testing
