// Mistakes in a source: each reported at its file and line, all of them, and no world.
#include <gtest/gtest.h>

#include "authoring/source/source_fixture.h"

namespace tessaly::testing {
namespace {

// A world of one title board, around `board` (the title board's lines) and `creatures`.
std::string World(const std::string& world, const std::string& board,
                  const std::string& creatures = "[[board.creature]]\nat = [30, 20]\n") {
  return world + "\n[[board]]\n" + board + "\n" + creatures;
}

// A mistake, its one message (a part of it), its line and its code.
struct ErrorCase {
  const char* name;
  std::string source;
  // Counted from 1.
  int line;
  // Matched anywhere in the problem's text, so it need hold only the words that matter; the code
  // below is compared whole.
  const char* message;
  const char* code;
};

std::vector<ErrorCase> Cases() {
  const std::string player = "[[board.creature]]\nat = [30, 20]\n";
  return {
      {"syntax", "name = \n", 1, "expected", "syntax"},
      {"unknown world key", "nmae = \"X\"\n[[board]]\n", 1, "unknown key \"nmae\"", "unknown-key"},
      {"world name too long", "name = \"ABCDEFGHIJKLMNOPQRSTU\"\n[[board]]\n", 1,
       "the world's name holds at most 20 characters, not 21", "text-too-long"},
      {"world name no text", "name = 3\n[[board]]\n", 1, "the world's name needs a text",
       "bad-value"},
      {"flag too long", "flags = [\"A\", \"ABCDEFGHIJKLMNOPQRSTUVWXYZ\"]\n[[board]]\n", 1,
       "a flag holds at most 20 characters, not 26", "text-too-long"},
      {"character not in the code page", "name = \"Ω→€\"\n[[board]]\n", 1,
       "\"€\" is not in the PC code page", "not-in-code-page"},
      {"too many flags",
       "flags = [\"a\",\"b\",\"c\",\"d\",\"e\",\"f\",\"g\",\"h\",\"i\",\"j\",\"k\"]\n[[board]]\n",
       1, "at most 10", "bad-value"},
      {"no such key colour", "keys = [\"blue\", \"pink\"]\n[[board]]\n", 1, "\"pink\" is no key",
       "unknown-key-colour"},
      {"no board", "name = \"EMPTY\"\n", 1, "at least one board", "no-boards"},
      {"unknown board key", World("", "name = \"T\"\ndrak = true"), 4, "unknown key \"drak\"",
       "unknown-key"},
      {"board name too long", World("", "name = \"" + std::string(52, 'x') + "\""), 3,
       "the board's name holds at most 33 characters, not 52", "text-too-long"},
      {"message too long", World("", "message = \"" + std::string(43, 'x') + "\""), 3,
       "the board's message holds at most 42 characters, not 43", "text-too-long"},
      {"program too long",
       World("", "",
             "[[board.creature]]\nat = [1, 1]\nprogram = \"" + std::string(32768, 'x') + "\"\n"),
       6, "the program holds at most 32767 characters, not 32768", "text-too-long"},
      {"exit to the title board", World("", "exits = { north = 1 }"), 3, "cannot lead to board 1",
       "exit-to-title"},
      {"exit out of range", World("", "exits = { east = 300 }"), 3,
       "east needs a whole number from 2 to 256", "bad-value"},
      {"unknown exit", World("", "exits = { up = 2 }"), 3, "unknown key \"up\"", "unknown-key"},
      {"no such element", World("", "[board.legend]\n\"#\" = \"wal red\""), 4,
       "\"wal\" is no element", "unknown-tile"},
      {"no such colour", World("", "[board.legend]\n\"#\" = \"normal pink\""), 4,
       "\"pink\" is no colour", "unknown-tile"},
      {"bad background", World("", "[board.legend]\n\"#\" = \"normal red on\""), 4,
       "\"white on dark blue\"", "unknown-tile"},
      {"legend key of two characters", World("", "[board.legend]\n\"##\" = \"normal\""), 4,
       "one character", "legend-key"},
      {"character not in the legend", World("", "tiles = '''\n\n  #\n'''"), 5,
       "\"#\" at x = 3 is not in the legend", "not-in-legend"},
      {"row too long", World("", "tiles = '''\n" + std::string(61, ' ') + "\n'''"), 4,
       "at most 60 characters", "row-too-long"},
      {"too many rows", World("", "tiles = '''\n" + std::string(26, '\n') + "'''"), 29,
       "at most 25 rows", "too-many-rows"},
      {"creature off the board", World("", "", "[[board.creature]]\nat = [61, 3]\n"), 5,
       "at x needs a whole number from 1 to 60", "bad-value"},
      {"creature without a tile", World("", "", "[[board.creature]]\ncycle = 2\n"), 4,
       "needs its tile", "bad-place"},
      {"anchor twice",
       World("", "tiles = '''\nBB\n'''\n[board.legend]\n\"B\" = \"object\"",
             "[[board.creature]]\nat = \"B\"\n"),
       9, "stands 2 times", "place-not-once"},
      {"unknown creature key", World("", "", "[[board.creature]]\nat = [1, 1]\ncycel = 3\n"), 6,
       "unknown key \"cycel\"", "unknown-key"},
      {"parameter out of range", World("", "", "[[board.creature]]\nat = [1, 1]\np1 = 256\n"), 6,
       "p1 needs a whole number from 0 to 255", "bad-value"},
      // Loading would start it at 0: only a saved game keeps -1.
      {"negative instruction in a world",
       World("", "", "[[board.creature]]\nat = [1, 1]\ninstruction = -1\n"), 6,
       "instruction needs a whole number from 0 to 32767", "bad-value"},
      {"bound to itself", World("", "", "[[board.creature]]\nat = [1, 1]\nbound_to = 1\n"), 6,
       "another creature", "bound-to"},
      {"bound to a creature without a program",
       World("", "", player + "[[board.creature]]\nat = [1, 1]\nbound_to = 1\n"), 8,
       "with a program of its own", "bound-to"},
      {"program and binding",
       World("", "", "[[board.creature]]\nat = [1, 1]\nprogram = \"#end\"\nbound_to = 1\n"), 4,
       "one of program, program_file, bound_to and code_length", "program-twice"},
      {"stored length that shares a program",
       World("", "", player + "[[board.creature]]\nat = [1, 1]\ncode_length = -1\n"), 8,
       "code_length of creature 2 needs 0 or -2 and below", "code-length"},
      {"bad under", World("", "", "[[board.creature]]\nat = [1, 1]\nunder = \"lava\"\n"), 6,
       "\"lava\" is no element", "unknown-tile"},
      // One mistake gives one message: the art and a creature that use a character whose
      // entry is wrong say nothing more.
      {"misspelt element used in the art and by a creature",
       World("", "tiles = '''\nL\n'''\n[board.legend]\n\"L\" = \"lyon red\"",
             "[[board.creature]]\nat = \"L\"\n"),
       7, "\"lyon\" is no element", "unknown-tile"},
      {"misspelt element of the shared legend",
       "[legend]\n\"#\" = \"nromal\"\n[[board]]\ntiles = '''\n#\n'''\n", 2,
       "\"nromal\" is no element", "unknown-tile"},
      {"text not closed on its line", "name = \"X\n[[board]]\n", 1,
       "this text is not closed; it began on line 1", "unclosed-text"},
      {"program not closed",
       World("", "", "[[board.creature]]\nat = [1, 1]\nprogram = '''\n#end\n"), 7,
       "this text is not closed; it began on line 6", "unclosed-text"},
      {"key given twice", "name = \"A\"\nname = \"B\"\n[[board]]\n", 2,
       "the key \"name\" is given twice", "duplicate-key"},
      {"legend key given twice", World("", "[board.legend]\n\"A\" = \"normal\"\n\"A\" = \"gem\""),
       5, "the key \"A\" is given twice", "duplicate-key"},
      {"control character typed in a text", "name = \"a\x01\"\n[[board]]\n", 1,
       "the control character \\u0001", "control-character"},
      {"character of a program not in the code page",
       World("", "",
             "[[board.creature]]\nat = [1, 1]\nprogram = '''\n#end\n:touch\nPrice: 5€\n'''\n"),
       9, "\"€\" is not in the PC code page", "not-in-code-page"},
      {"destination out of range",
       World("", "", "[[board.creature]]\nat = [1, 1]\nelement = \"passage\"\ndestination = 300\n"),
       7, "destination needs a board of this world, a whole number from 1 to 1", "bad-value"},
      {"text off the board",
       World("", "[[board.text]]\nat = [58, 1]\ncolour = \"yellow\"\ntext = \"HELLO\""), 6,
       "the text runs off the board", "text-off-board"},
      {"text of no text colour",
       World("", "[[board.text]]\nat = [1, 1]\ncolour = \"orange\"\ntext = \"HI\""), 5,
       "colour needs a text colour", "bad-value"},
      {"allow of no warning's code", "allow = [\"cut-txt\"]\n[[board]]\n", 1,
       "\"cut-txt\" is no warning's code", "unknown-allow"},
  };
}

TEST(SourceErrors, EachMistakeIsReportedAtItsLine) {
  for (const ErrorCase& c : Cases()) {
    SCOPED_TRACE(c.name);
    const auto outcome = authoring::BuildWorldText(c.source, "w.toml");
    // One mistake is enough to withhold the world.
    EXPECT_FALSE(outcome.world);
    // More than one would mean that a mistake drew others after it. All the messages are printed
    // when the count is wrong.
    ASSERT_EQ(outcome.problems.size(), 1u) << ProblemLines(outcome);
    const auto& first = outcome.problems.front();
    EXPECT_EQ(first.place.file, "w.toml");
    EXPECT_EQ(first.place.line, c.line) << first.Text();
    EXPECT_NE(first.what.find(c.message), std::string::npos) << first.Text();
    EXPECT_EQ(first.code, c.code) << first.Text();
    // Searching backwards from position 0 can match only at the start, so this checks that the
    // text begins with file, line and severity.
    EXPECT_EQ(first.Text().rfind("w.toml:" + std::to_string(c.line) + ": error: ", 0), 0u);
  }
}

// What a message quotes of the source reaches the terminal escaped: its control characters
// (ESC starts a terminal's commands), the C1 controls and the marks that reorder text.
TEST(SourceErrors, QuotedSourceTextIsEscaped) {
  // A doubled backslash leaves the escape in the source for the TOML reader to resolve, so the
  // character passes the reader and turns up in a later message. The raw control character case
  // holds the byte itself, which the reader refuses.
  const struct {
    const char* what;
    std::string source;
    // The escaped form as it is printed, so its backslashes are doubled as well. The raw control
    // character case names only the start of the message and leaves the rest to the byte checks
    // below.
    const char* shown;
  } cases[] = {
      {"unknown key", "\"\\u001b[2J\" = 1\n[[board]]\n", "unknown key \"\\x1b[2J\""},
      {"raw control character", "name = \"\x1b[31m\"\n[[board]]\n", "w.toml:1: error: "},
      {"C1 control", "name = \"\\u009b2J\"\n[[board]]\n", "\"\\u009b\" is not in the PC code page"},
      {"order mark", "name = \"\\u202e\"\n[[board]]\n", "\"\\u202e\" is not in the PC code page"},
      {"key colour", "keys = [\"\\u001b[31m\"]\n[[board]]\n", "\"\\x1b[31m\" is no key"},
      {"legend key", World("", "[board.legend]\n\"\\u001b\\t\" = \"normal\""), "not \"\\x1b\\t\""},
      {"tile", World("", "tiles = \"\\u001b\""), "the character \"\\x1b\" at x = 1"},
      {"element", World("", "", "[[board.creature]]\nat = [1, 1]\nunder = \"\\u0007\"\n"),
       "\"\\x07\" is no element"},
      {"anchor", World("", "", "[[board.creature]]\nat = \"\\u001b\"\n"),
       "the character \"\\x1b\" stands 0 times"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const auto outcome = authoring::BuildWorldText(c.source, "w.toml");
    ASSERT_FALSE(outcome.problems.empty());
    const std::string text = outcome.problems.front().Text();
    EXPECT_NE(text.find(c.shown), std::string::npos) << text;
    // Read as unsigned char, because bytes from 0x80 up may be negative as plain char and would
    // then fail the comparison. Those bytes pass here, since a message may quote other characters
    // in UTF-8.
    for (const unsigned char byte : text) EXPECT_TRUE(byte >= 0x20 && byte != 0x7F) << text;
    // U+009B is the bytes C2 9B in UTF-8 and the order mark is three bytes above 0x7F as well.
    // Both get through the byte check above, so they are searched for by name.
    EXPECT_EQ(text.find("\xC2\x9B"), std::string::npos);
    EXPECT_EQ(text.find("\u202e"), std::string::npos);
  }
}

TEST(SourceErrors, EveryMistakeOfAFileIsReported) {
  // Mistakes of different kinds in one file: unknown key, wrong value, tile outside the legend,
  // unknown element and a place off the board. An error in one part must not keep the others from
  // being read.
  const std::string source =
      "nmae = \"X\"\n"        // 1
      "[[board]]\n"           // 2
      "dark = 3\n"            // 3
      "tiles = '''\n"         // 4
      "  %\n"                 // 5
      "'''\n"                 // 6
      "[board.legend]\n"      // 7
      "\"#\" = \"rock\"\n"    // 8
      "[[board.creature]]\n"  // 9
      "at = [0, 0]\n";        // 10
  const auto outcome = authoring::BuildWorldText(source, "w.toml");
  EXPECT_FALSE(outcome.world);
  std::vector<int> lines;
  for (const auto& problem : outcome.problems) lines.push_back(problem.place.line);
  // Sorted because the order in which problems are found is not part of this test.
  std::sort(lines.begin(), lines.end());
  EXPECT_EQ(lines, (std::vector<int>{1, 3, 5, 8, 10, 10})) << ProblemLines(outcome);
}

// What the format cannot hold is an error at the board or creature that goes over.
TEST(SourceErrors, WhatTheFormatCannotHoldIsAnErrorWithItsPlace) {
  std::string crowded = "[[board]]\n";
  for (int i = 1; i <= 256; ++i) crowded += "[[board.creature]]\nat = [1, 1]\n";
  auto outcome = authoring::BuildWorldText(crowded, "w.toml");
  ASSERT_FALSE(outcome.problems.empty());
  EXPECT_EQ(outcome.problems.front().place.line, 2 * 256) << ProblemLines(outcome);
  EXPECT_NE(outcome.problems.front().what.find("at most 255 creatures"), std::string::npos);

  std::string many;
  for (int b = 1; b <= 101; ++b) many += "[[board]]\n";
  outcome = authoring::BuildWorldText(many, "w.toml");
  ASSERT_FALSE(outcome.problems.empty());
  EXPECT_EQ(outcome.problems.front().place.line, 101);
  EXPECT_NE(outcome.problems.front().what.find("at most 100 boards"), std::string::npos);

  // 40 different programs of 1,000 characters do not fit in one board's record.
  std::string large = "[[board]]\nname = \"Large\"\n";
  // The number at the end makes each program different. Each is far below the 32767 characters one
  // program may hold; only the sum, a little over 40,000, is too much.
  for (int i = 0; i < 40; ++i)
    large += "[[board.creature]]\nat = [1, 1]\nprogram = \"" + std::string(1000, 'x') +
             std::to_string(i) + "\"\n";
  // A second board after the large one, so that the error has to name the board that is too big
  // and not just the end of the file.
  large += "[[board]]\n";
  outcome = authoring::BuildWorldText(large, "w.toml");
  ASSERT_EQ(outcome.problems.size(), 1u) << ProblemLines(outcome);
  // No single creature is at fault, so the place is the board's header.
  EXPECT_EQ(outcome.problems.front().place.line, 1);
  EXPECT_NE(outcome.problems.front().what.find("more than a board record can carry"),
            std::string::npos);
}

}  // namespace
}  // namespace tessaly::testing
