/*
 * Answers the jumps an editor asks for at a place of a world source. DefinitionsAt follows a
 * message, a bind, a program file or a board number to its target; ReferencesAt goes back from a
 * label to its senders. Both start from the program or value found at the place and return an
 * empty list when nothing fits. Jumps between programs stay in the document, while file and board
 * jumps may lead to another one.
 */
#include "language/navigation.h"

#include <cstdlib>

#include "language/open_texts.h"
#include "language/program_messages.h"
#include "text/case_fold.h"

namespace tessaly::language {
namespace {

// One message can have several targets, so there is one location for each landing.
std::vector<Location> LabelsReached(const WorldDocument& document, const ProgramPlace& at,
                                    const LabelSend& send) {
  std::vector<Location> found;
  for (const LabelReached& landing : LandingsOf(*at.board, *at.creature->program, send))
    found.push_back({document.path, landing.label.range});
  return found;
}

// "#bind NAME": the program it runs, the first after the player's slot whose "@" line is
// NAME, letter case aside (its own, maybe).
std::vector<Location> BoundProgram(const WorldDocument& document, const ProgramPlace& at) {
  const std::string& line = at.line->bytes;
  // "#bind " is six characters long, so a place before character 6 is on the command and not on
  // the name.
  if (!StartsWithIgnoringCase(line, "#bind ") || at.character < 6) return {};
  const std::string name = line.substr(6);
  for (const BoardProgram& target : ProgramsOf(*at.board))
    if (target.creature->slot > 1 && EqualIgnoringCase(target.program->Name(), name))
      return {{document.path, target.program->lines.front().RangeOf(0, 0)}};
  return {};
}

// A program file is named from the source folder, or from the folder of a one-file source.
std::vector<Location> ProgramFile(const WorldDocument& document, const std::string& name) {
  // Without a world there is no root to resolve the name against. The file is not tested for
  // existence here.
  if (!document.world || name.empty()) return {};
  const std::filesystem::path& root = document.world->root;
  const std::filesystem::path folder = document.world->folder ? root : root.parent_path();
  return {{NormalPath(folder / name), {{0, 0}, {0, 0}}}};
}

std::vector<Location> BoardFile(const std::vector<WorldBoard>& boards, const std::string& number) {
  char* end = nullptr;
  const long wanted = std::strtol(number.c_str(), &end, 10);
  for (const WorldBoard& board : boards)
    if (board.number == wanted && end && *end == '\0')
      return {{board.file, {{board.line, 0}, {board.line, 0}}}};
  return {};
}

}  // namespace

std::vector<Location> DefinitionsAt(const WorldDocument& document, TextPlace place,
                                    const std::vector<WorldBoard>& boards) {
  if (const auto at = ProgramAt(document.outline, place)) {
    // A message is tried before a bind, and the first send whose range holds the place decides.
    for (const LabelSend& send : SendsOf(*at->creature->program))
      if (Within(send.range, place)) return LabelsReached(document, *at, send);
    return BoundProgram(document, *at);
  }
  const auto value = ValueAt(document.outline, place);
  if (!value || value->kind == ValueKind::kLegend) return {};
  if (value->kind == ValueKind::kProgramFile) return ProgramFile(document, value->value->text);
  return BoardFile(boards, value->value->text);
}

std::vector<Location> ReferencesAt(const WorldDocument& document, TextPlace place, bool withLabel) {
  const auto at = ProgramAt(document.outline, place);
  if (!at) return {};
  const ProgramOutline& own = *at->creature->program;
  std::vector<Location> found;
  for (const ProgramLabel& label : LabelsOf(own)) {
    // Only the line is compared, so the place may be anywhere on the label's line. With withLabel
    // the label comes before its senders.
    if (label.docLine != place.line) continue;
    if (withLabel) found.push_back({document.path, label.range});
    for (const SendFrom& from : SendersTo(*at->board, own, label))
      found.push_back({document.path, from.send.range});
  }
  return found;
}

}  // namespace tessaly::language
