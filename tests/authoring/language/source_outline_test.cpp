// The parts of a document found line by line: programs and where their lines stand, legend
// values, exits and destinations, in both forms and while the text is half typed.
#include <gtest/gtest.h>

#include "language/source_outline.h"
#include "language_fixture.h"

namespace tessaly::language {
namespace {

using testing::kYardBoard;
using testing::PlaceOf;

TEST(SourceOutline, ProgramLinesStandAtTheirDocumentLines) {
  // The 3 passed in comes back as the board's number, since a board's own text carries none. The
  // one-file test below passes 0 and gets its boards counted instead.
  const SourceOutline outline = OutlineOf(kYardBoard, 3);
  // An ASSERT, not an EXPECT, because the lines below index into the vector and would read past
  // its end.
  ASSERT_EQ(outline.boards.size(), 1u);
  const BoardOutline& board = outline.boards[0];
  EXPECT_EQ(board.number, 3);
  ASSERT_TRUE(board.name);
  EXPECT_EQ(board.name->text, "Yard");
  ASSERT_EQ(board.creatures.size(), 5u);
  ASSERT_TRUE(board.creatures[4].programFile);
  EXPECT_EQ(board.creatures[4].programFile->text, "programs/guard.txt");
  // A creature without a program has an empty optional, so program must be tested before it is
  // dereferenced.
  EXPECT_FALSE(board.creatures[0].program);
  const ProgramOutline& guard = *board.creatures[1].program;
  EXPECT_EQ(guard.Name(), "Guard");
  EXPECT_EQ(guard.lines.front().docLine, PlaceOf(kYardBoard, "@Guard").line);
  // The last line is the last one with text: the line break before the closing quotes adds no
  // empty line after it.
  EXPECT_EQ(guard.lines.back().bytes, "'talk");
  // A glyph is one byte of the program and two of the document.
  const ProgramLineText& halt = guard.lines[3];
  EXPECT_EQ(halt.bytes, "Halt! \xAEWho\xAF goes there?");
  // Counted from 0, W is character 7. The six characters of "Halt! " take bytes 0 to 5 and the
  // opening glyph bytes 6 and 7, so W starts at byte 8 of the document.
  EXPECT_EQ(halt.ByteOfCharacter(7), 8u);
  EXPECT_EQ(halt.CharacterAt(8), 7u);
  // A program that opens on its quotes' line starts there, after them.
  const ProgramOutline& keeper = *board.creatures[2].program;
  EXPECT_EQ(keeper.Name(), "Keeper");
  const TextPlace opening = PlaceOf(kYardBoard, "@Keeper");
  EXPECT_EQ(keeper.lines.front().docLine, opening.line);
  EXPECT_EQ(keeper.lines.front().docBytes.front(), opening.byte);
  ASSERT_TRUE(board.creatures[3].destination);
  EXPECT_EQ(board.creatures[3].destination->text, "2");
}

TEST(SourceOutline, LegendValuesAndExitsKeepTheirRanges) {
  const SourceOutline outline = OutlineOf(kYardBoard, 3);
  const BoardOutline& board = outline.boards[0];
  ASSERT_EQ(board.legend.size(), 4u);
  EXPECT_EQ(board.legend[1].key, "G");
  EXPECT_EQ(board.legend[1].text, "object yellow");
  EXPECT_EQ(board.legend[1].range.start, PlaceOf(kYardBoard, "object yellow"));
  ASSERT_EQ(board.exits.size(), 2u);
  EXPECT_EQ(board.exits[1].key, "east");
  EXPECT_EQ(board.exits[1].text, "1");
  // The searched text takes in the closing brace because a lone 1 could match elsewhere in the
  // board. The range of a bare number starts at its first digit.
  EXPECT_EQ(board.exits[1].range.start, PlaceOf(kYardBoard, "1 }"));
}

TEST(SourceOutline, OneFileSourcesCountTheirBoardsAndReadBasicStrings) {
  constexpr std::string_view kOneFile = R"(name = "TWO"
[legend]
"#" = "normal yellow"
[[board]]
name = "Title"
[[board]]
name = "Hall"
[board.legend]
"\"" = "gem"
[[board.creature]]
at = [1, 1]
program = """
@Quoted
#send x\"y
"""
)";
  const SourceOutline outline = OutlineOf(kOneFile, 0);
  ASSERT_TRUE(outline.worldName);
  EXPECT_EQ(outline.worldName->text, "TWO");
  ASSERT_EQ(outline.legend.size(), 1u) << "the legend every board shares";
  EXPECT_EQ(outline.legend[0].text, "normal yellow");
  ASSERT_EQ(outline.boards.size(), 2u);
  EXPECT_EQ(outline.boards[1].number, 2);
  EXPECT_EQ(outline.boards[1].line, 5);
  ASSERT_EQ(outline.boards[1].legend.size(), 1u);
  // The raw string keeps the backslash in the document, so the key is compared after its escape is
  // resolved, as a single quote mark.
  EXPECT_EQ(outline.boards[1].legend[0].key, "\"");
  ASSERT_EQ(outline.boards[1].creatures.size(), 1u);
  ASSERT_TRUE(outline.boards[1].creatures[0].program);
  // The line break after the opening quotes starts no line, and the one before the closing quotes
  // ends none, which leaves @Quoted and #send.
  EXPECT_EQ(outline.boards[1].creatures[0].program->lines.size(), 2u);
}

TEST(SourceOutline, AProgramNotClosedYetRunsToTheEndOfTheText) {
  const std::string text = "[[creature]]\nprogram = '''\n@Half\n#se";
  const SourceOutline outline = OutlineOf(text, 2);
  ASSERT_TRUE(outline.boards[0].creatures[0].program);
  const ProgramOutline& program = *outline.boards[0].creatures[0].program;
  ASSERT_EQ(program.lines.size(), 2u);
  EXPECT_EQ(program.lines[1].bytes, "#se");
}

TEST(SourceOutline, AProgramFileIsOneProgramLineForLine) {
  // The first line ends in CR LF and the second in LF alone. Neither ending may reach the name or
  // the bytes, and :talk, the third line, has docLine 2.
  const SourceOutline outline = ProgramFileOutlineOf("@Guard\r\n#end\n:talk");
  ASSERT_EQ(outline.boards.size(), 1u);
  const ProgramOutline& program = *outline.boards[0].creatures.at(0).program;
  EXPECT_EQ(program.Name(), "Guard");
  ASSERT_EQ(program.lines.size(), 3u);
  EXPECT_EQ(program.lines[1].bytes, "#end");
  EXPECT_EQ(program.lines[2].docLine, 2);
}

TEST(SourceOutline, BoardNumbersComeFromTheFileNames) {
  EXPECT_EQ(BoardNumberOfFile("03-cellar.toml"), 3);
  EXPECT_EQ(BoardNumberOfFile("12.toml"), 12);
  // A name without leading digits gives 0, which no board has as its number. In 03 the leading
  // zero does not count.
  EXPECT_EQ(BoardNumberOfFile("cellar.toml"), 0);
}

}  // namespace
}  // namespace tessaly::language
