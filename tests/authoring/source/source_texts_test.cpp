// Text on a board written as runs in a colour at a place, drawn over the tile art, and
// decompiled back the same way.
#include <gtest/gtest.h>

#include "authoring/source/source_fixture.h"
#include "source/world_decompile.h"

namespace tessaly::testing {
namespace {

std::string Titled(const std::string& board) {
  return "[[board]]\nname = \"Title\"\n" + board + "[[board.creature]]\nat = [30, 20]\n";
}

Bytes Built(const std::string& source) {
  const auto outcome = authoring::BuildWorldText(source, "w.toml");
  EXPECT_TRUE(outcome.world) << ProblemLines(outcome);
  return outcome.world ? outcome.world->bytes : Bytes{};
}

std::string Decompiled(const Bytes& world) {
  const auto files = authoring::DecompileWorldBytes(world, "w.qor", authoring::SourceForm::OneFile);
  EXPECT_TRUE(files) << files.reason();
  return files ? files->front().text : "";
}

TEST(SourceTexts, ATextIsTheSameTilesAsALegendEntryALetter) {
  const Bytes legend =
      Built(Titled("tiles = '''\n\n\n\n                          HELLO\n'''\n[board.legend]\n"
                   "\"H\" = \"yellow text\"\n\"E\" = \"yellow text\"\n\"L\" = \"yellow text\"\n"
                   "\"O\" = \"yellow text\"\n"));
  const Bytes text =
      Built(Titled("[[board.text]]\nat = [27, 4]\ncolour = \"yellow\"\ntext = \"HELLO\"\n"));
  EXPECT_TRUE(legend == text);
}

// Each character is a text tile, blanks too; a text of two lines goes on two rows; one
// board can show a letter in two colours; the art under a text is covered.
TEST(SourceTexts, TextsAreDrawnOverTheArtRowByRow) {
  const auto outcome = authoring::BuildWorldText(
      Titled("tiles = '''\n#####\n'''\n[board.legend]\n\"#\" = \"normal\"\n"
             "[[board.text]]\nat = [2, 1]\ncolour = \"red\"\ntext = \"A B\\nAA\"\n"
             "[[board.text]]\nat = [1, 3]\ncolour = \"white\"\ntext = \"A\"\n"),
      "w.toml");
  ASSERT_TRUE(outcome.world) << ProblemLines(outcome);
  const std::string source = Decompiled(outcome.world->bytes);
  const auto built = authoring::BuildWorldText(source, "again.toml");
  ASSERT_TRUE(built.world) << ProblemLines(built) << source;
  EXPECT_TRUE(built.world->bytes == outcome.world->bytes) << source;
  EXPECT_NE(source.find("[[board.text]]\nat = [2, 1]\ncolour = \"red\"\ntext = \"A B\"\n"),
            std::string::npos)
      << source;
  EXPECT_NE(source.find("[[board.text]]\nat = [2, 2]\ncolour = \"red\"\ntext = \"AA\"\n"),
            std::string::npos)
      << source;
  // A lone text tile stays an entry of the legend.
  EXPECT_NE(source.find("\"A\" = \"white text\""), std::string::npos) << source;
  // The art under a run is blank: the run is drawn over it.
  EXPECT_NE(source.find("tiles = '''\n▓   ▓\n"), std::string::npos) << source;
}

// Every character a text run can show comes back as it is: a quote, a backslash, the byte
// 13 that a line end is made of, and the byte 0.
TEST(SourceTexts, DecompileKeepsEveryCharacterOfARun) {
  const Bytes world =
      Built(Titled("[[board.text]]\nat = [1, 1]\ncolour = \"yellow\"\ntext = \"SAGE'S \\\"HALL\\\" "
                   "\\\\ ♪\\u0000\"\n"));
  const std::string source = Decompiled(world);
  EXPECT_NE(source.find("text = \"SAGE'S \\\"HALL\\\" \\\\ ♪\\u0000\"\n"), std::string::npos)
      << source;
  EXPECT_TRUE(Built(source) == world) << source;
}

// A lone quote in the art is a quote, not a stand-in letter.
TEST(SourceTexts, AQuoteInTheArtIsItsOwnCharacter) {
  const Bytes world = Built(Titled(
      "tiles = '''\n# ' #\n'''\n[board.legend]\n\"#\" = \"normal\"\n\"'\" = \"white text\"\n"));
  const std::string source = Decompiled(world);
  EXPECT_NE(source.find("\"'\" = \"white text\""), std::string::npos) << source;
  EXPECT_TRUE(Built(source) == world) << source;
}

}  // namespace
}  // namespace tessaly::testing
