/*
 * Turns a finding into one line of text, placed in the source when the caller can map it there and
 * otherwise in the world by board, slot and line.
 */
#include "checker/finding_text.h"

#include "state/game.h"

namespace tessaly {

namespace {

// Board names are the author's own bytes: only what a terminal shows as it is stays.
std::string ShownName(const std::string& name) {
  std::string shown;
  // The quote is replaced too, because the name is shown between quotes.
  for (unsigned char c : name) shown += c >= 32 && c < 127 && c != '"' ? static_cast<char>(c) : '?';
  return shown;
}

std::string WorldPlace(const Finding& f, const Game& game, std::string_view world) {
  std::string place(world);
  // A finding about the whole world has board 0 and is placed by the world's name alone.
  if (!IsBoardNumber(f.board)) return place;
  place += ": board " + std::to_string(f.board) + " \"" +
           ShownName(game.boards[f.board - 1].BoardName) + "\"";
  if (f.slot > 0) place += ", slot " + std::to_string(f.slot);
  if (f.line >= 0) place += ", line " + std::to_string(f.line + 1);
  return place;
}

}  // namespace

std::string FindingText(const Finding& finding, const Game& game, std::string_view world,
                        const SourceLineOf& sourceLineOf) {
  std::string place;
  // An empty sourceLineOf is never called, since calling an empty std::function throws.
  if (const auto source = sourceLineOf ? sourceLineOf(finding) : std::nullopt)
    place = source->file + ":" + std::to_string(source->line);
  else
    place = WorldPlace(finding, game, world);
  const char* kind = finding.severity == Severity::kError ? "error" : "warning";
  return place + ": " + kind + ": " + finding.what;
}

}  // namespace tessaly
