/*
 * Turns a document's outline into the tree of symbols an editor lists. SymbolsOf walks the boards,
 * BoardSymbol their creatures and CreatureSymbol the labels of each program, and every level
 * stores its children by value. Ranges of boards and creatures run from column 0 of their first
 * line to column 0 of the line after their last, so the end is exclusive.
 */
#include "language/document_symbols.h"

#include "language/program_messages.h"
#include "source/text_codec.h"

namespace tessaly::language {
namespace {

// An empty range at the start of the line, used as the selection where no name has a range of its
// own.
TextRange LineRange(int line) {
  return {{line, 0}, {line, 0}};
}

// The last document line a creature's table reaches: its program's last line, else its
// header.
int LastLineOf(const CreatureOutline& creature) {
  if (creature.program && !creature.program->lines.empty())
    return creature.program->lines.back().docLine;
  return creature.line;
}

Symbol CreatureSymbol(const CreatureOutline& creature) {
  const std::string name =
      creature.program ? authoring::ShownText(creature.program->Name()) : std::string();
  Symbol symbol{name.empty() ? "creature " + std::to_string(creature.slot) : "@" + name,
                "slot " + std::to_string(creature.slot) +
                    (creature.at ? ", at " + creature.at->text : std::string()),
                SymbolKind::kCreature,
                {{creature.line, 0}, {LastLineOf(creature) + 1, 0}},
                LineRange(creature.line),
                {}};
  if (creature.program)
    for (const ProgramLabel& label : LabelsOf(*creature.program))
      symbol.children.push_back({(label.zapped ? "'" : ":") + authoring::ShownText(label.label),
                                 {},
                                 SymbolKind::kLabel,
                                 label.range,
                                 label.range,
                                 {}});
  return symbol;
}

// lastLine is exclusive: it is the line where the next board starts, or the line count for the
// last board.
Symbol BoardSymbol(const BoardOutline& board, int lastLine) {
  const std::string name = board.name ? board.name->text : std::string();
  Symbol symbol{"board " + std::to_string(board.number) + (name.empty() ? "" : ": " + name),
                {},
                SymbolKind::kBoard,
                {{board.line, 0}, {lastLine, 0}},
                board.name ? board.name->range : LineRange(board.line),
                {}};
  for (const CreatureOutline& creature : board.creatures)
    symbol.children.push_back(CreatureSymbol(creature));
  return symbol;
}

// Counts line breaks plus one, so an empty text has one line and "a\nb" has two.
int LineCount(const std::string& text) {
  int lines = 1;
  for (char c : text) lines += c == '\n';
  return lines;
}

}  // namespace

std::vector<Symbol> SymbolsOf(const WorldDocument& document) {
  std::vector<Symbol> symbols;
  const auto& boards = document.outline.boards;
  // A program file lists its labels.
  if (document.outline.programFile) return CreatureSymbol(boards.at(0).creatures.at(0)).children;
  const int lines = LineCount(document.text);
  if (const auto& name = document.outline.worldName)
    symbols.push_back({name->text, "the world", SymbolKind::kWorld, name->range, name->range, {}});
  for (std::size_t b = 0; b < boards.size(); ++b) {
    const int last = b + 1 < boards.size() ? boards[b + 1].line : lines;
    symbols.push_back(BoardSymbol(boards[b], last));
  }
  return symbols;
}

}  // namespace tessaly::language
