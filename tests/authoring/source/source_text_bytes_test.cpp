// The bytes of a world's texts as a source writes them: a line break is the game's line
// end, the carriage return, and every other byte is the character the screen shows for it,
// ◙ the line feed among them. Every byte comes back as itself.
#include <gtest/gtest.h>

#include "authoring/source/source_fixture.h"
#include "format/catalogue.h"
#include "support/test_paths.h"
#include "support/world_fixture.h"

namespace tessaly::testing {
namespace {

// The byte b between two letters, in the program of its own object: bytes 0..127 on
// board 2, 128..255 on board 3.
std::string ProgramHolding(int b) {
  return std::string("@b\r") + 'x' + static_cast<char>(b) + "y\r#end";
}

TEST(SourceTextBytes, EveryByteOfAProgramComesBackAsItself) {
  FixtureWorld w;
  w.AddBoard("Title");
  for (int half = 0; half < 2; ++half) {
    FixtureBoard& board = w.AddBoard("Bytes");
    for (int b = half * 128; b < half * 128 + 128; ++b)
      board.AddCreatureOn(
          kObject, 0x0F,
          FixtureCreature::At(b % 60 + 1, b % 128 / 60 + 2).WithCode(ProgramHolding(b)));
  }
  const auto folder = ScratchDir();
  const auto world = folder / "bytes.qor";
  w.WriteTo(world);
  for (const auto form : {authoring::SourceForm::OneFile, authoring::SourceForm::Folder}) {
    const auto built = folder / "built.qor";
    WriteBytes(built, ThroughSource(world, form, folder / std::to_string(static_cast<int>(form))));
    const DecodedWorld again(built);
    for (int b = 0; b < 256; ++b)
      EXPECT_EQ(again.game->creature(2 + b / 128, b % 128 + 2).Code, ProgramHolding(b))
          << "byte " << b;
  }
}

struct TextCase {
  const char* what;
  std::string board;  // the lines of board 2
  std::string program;
  std::string message;
  std::string name;
};

TEST(SourceTextBytes, ALineBreakIsTheCarriageReturnAndTheLineFeedIsItsPicture) {
  const std::string object = "[[board.creature]]\nat = [2, 2]\nelement = \"object\"\nprogram = ";
  const std::vector<TextCase> cases = {
      {"lines as lines", object + "'''\nHello\nWorld'''\n", "Hello\rWorld", "", ""},
      {"the line feed's picture", object + "\"Hello◙World\"\n", "Hello\nWorld", "", ""},
      {"escapes", object + "\"a\\r\\nb\\nc\\rd\"\n", "a\rb\rc\rd", "", ""},
      {"the line end's picture", object + "\"a♪b\"\n", "a\rb", "", ""},
      {"a source with CRLF line ends", object + "'''\r\nHello\r\nWorld\r\n'''\r\n",
       "Hello\rWorld\r", "", ""},
      {"a message", "message = \"A◙B\\nC\"\n", "", "A\nB\rC", ""},
      {"a name", "name = \"A♪B◙\"\n", "", "", "A\rB\n"},
  };
  for (const TextCase& c : cases) {
    SCOPED_TRACE(c.what);
    const std::string source = "[[board]]\n[[board]]\n" + c.board;
    const auto built = authoring::BuildWorldText(source, "w.toml");
    ASSERT_TRUE(built.world) << ProblemLines(built);
    const auto path = ScratchDir() / "w.qor";
    WriteBytes(path, built.world->bytes);
    const DecodedWorld world(path);
    EXPECT_EQ(world.game->creature(2, 1).Code, c.program);
    const Board& board = world.game->board(2);
    EXPECT_EQ(board.Message.substr(0, board.MessageLength), c.message);
    EXPECT_EQ(board.BoardName, c.name);
  }
}

}  // namespace
}  // namespace tessaly::testing
