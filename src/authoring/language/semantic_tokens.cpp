/*
 * Colours the programs of a document: the spans found in each program line become ranges in
 * document bytes, gathered over all boards and creatures and then sorted.
 */
#include "language/semantic_tokens.h"

#include <algorithm>

namespace tessaly::language {

std::vector<ProgramToken> ProgramTokensOf(const WorldDocument& document) {
  std::vector<ProgramToken> tokens;
  for (const BoardOutline& board : document.outline.boards)
    for (const CreatureOutline& creature : board.creatures) {
      if (!creature.program) continue;
      for (const ProgramLineText& line : creature.program->lines)
        for (const editing::Span& span : editing::ProgramSpans(line.bytes)) {
          // Spans count characters of the game's bytes; RangeOf turns them into document bytes.
          const auto start = static_cast<std::size_t>(span.start);
          tokens.push_back(
              {line.RangeOf(start, start + static_cast<std::size_t>(span.length)), span.kind});
        }
    }
  // Sorting by line, then byte, gives the promised order whatever order the spans come in.
  std::sort(tokens.begin(), tokens.end(), [](const ProgramToken& a, const ProgramToken& b) {
    return a.range.start.line != b.range.start.line ? a.range.start.line < b.range.start.line
                                                    : a.range.start.byte < b.range.start.byte;
  });
  return tokens;
}

}  // namespace tessaly::language
