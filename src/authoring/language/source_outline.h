// The parts of a source document an editor works on, found line by line without the TOML
// reader, so that they are there while the text is half typed: the boards, their
// creatures and programs, legend entries and the numbers that name boards.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "language/text_positions.h"

namespace tessaly::language {

// A line of a program: the game's bytes, one a character, and where each stands in the
// document, so that a place in the one is a place in the other.
struct ProgramLineText {
  int docLine = 0;
  std::string bytes;
  std::vector<std::size_t> docBytes;  // the document byte of each character, and of its end

  std::size_t ByteOfCharacter(std::size_t c) const {
    return docBytes[c < docBytes.size() ? c : docBytes.size() - 1];
  }
  // The character at a document byte; the line's end for one past it.
  std::size_t CharacterAt(std::size_t docByte) const;
  TextRange RangeOf(std::size_t first, std::size_t end) const {
    return {{docLine, ByteOfCharacter(first)}, {docLine, ByteOfCharacter(end)}};
  }
};

struct ProgramOutline {
  std::vector<ProgramLineText> lines;
  // The object's name from its "@" line, as written; empty without one.
  std::string Name() const;
  // The program as the game holds it: its lines ended by carriage returns.
  std::string Code() const;
  // The line holding a document line, if any.
  const ProgramLineText* LineAt(int docLine) const;
};

// A value written as `key = value` on one line: its text without quotes.
struct ValueText {
  std::string key;
  std::string text;
  TextRange range;  // of the value, its quotes left out
};

struct CreatureOutline {
  int slot = 0;  // 1.. in table order
  int line = 0;  // of its [[creature]] header
  std::optional<ValueText> at;
  std::optional<ValueText> destination;
  std::optional<ProgramOutline> program;
  std::optional<ValueText> programFile;  // a program written in a file of its own
};

struct BoardOutline {
  int number = 0;  // the board's number in the world; 0 when it cannot be told
  int line = 0;    // of its [[board]] header, or 0 in a board file
  std::optional<ValueText> name;
  std::vector<ValueText> exits;   // key is the edge: "north", "east" ...
  std::vector<ValueText> legend;  // key is the character
  std::vector<CreatureOutline> creatures;
};

struct SourceOutline {
  std::optional<ValueText> worldName;  // the world's own name, in world.toml or a one-file source
  std::vector<ValueText> legend;       // the legend every board shares
  std::vector<BoardOutline> boards;
  bool programFile = false;  // the whole text one program, of a board that cannot be told
};

// `boardNumber` is the number of the board a board file holds (from its name), or 0 for
// world.toml and a one-file source, whose [[board]] tables count from 1.
SourceOutline OutlineOf(std::string_view text, int boardNumber);

// A program file of a source folder: its whole text one program, of a creature of a board
// that cannot be told (numbered 0).
SourceOutline ProgramFileOutlineOf(std::string_view text);

// The board number a board file's name starts with; 0 when it starts with none.
int BoardNumberOfFile(std::string_view fileName);

}  // namespace tessaly::language
