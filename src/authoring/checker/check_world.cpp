/*
 * Checks a whole loaded world and returns what would go wrong in it, ordered by place. Every
 * existing board is decoded first, because the later steps read decoded tiles and creatures. The
 * programs of each board are then indexed, and the flags of all boards are gathered before any
 * program is checked, so that a test on one board can be met by a flag set on another. Each check
 * appends to one shared list, which is sorted at the end.
 */
#include "checker/check_world.h"

#include <algorithm>
#include <string_view>
#include <tuple>
#include <unordered_map>

#include "checker/board_checks.h"
#include "checker/board_programs.h"
#include "checker/door_checks.h"
#include "checker/look_checks.h"
#include "checker/program_checks.h"
#include "checker/program_walk.h"
#include "codec/board_decoder.h"
#include "format/catalogue.h"
#include "play/world_reader.h"
#include "state/game.h"
#include "text/case_fold.h"
#include "text/flags.h"
#include "text/text_reading.h"

namespace tessaly {

namespace {

std::vector<int> DecodedBoards(Game& game) {
  std::vector<int> boards;
  for (int b = 1; b <= kBoardCount; ++b) {
    if (!BoardExists(game, b)) continue;
    // A board that is already loaded is checked in its present state, not decoded afresh.
    if (!game.board(b).Loaded) DecodeBoard(game, b);
    boards.push_back(b);
  }
  return boards;
}

// A program runs when its creature is an object, or a scroll that is read.
bool RunsItsProgram(const Creature& c) {
  return c.ID == kObject || c.ID == kScroll;
}

// The programs of a board to check: each text once, at the first slot that holds it (the
// others share a program bound to it, or were written alike), with the count of the others.
struct DistinctProgram {
  int slot;
  int others = 0;
};
std::vector<DistinctProgram> DistinctPrograms(const BoardPrograms& board) {
  std::vector<DistinctProgram> distinct;
  // Objects and scrolls with the same text are kept apart, since CheckProgram judges choices
  // differently in a scroll. The keys are views of the creatures' code, which must not change
  // while the maps are in use.
  std::unordered_map<std::string_view, std::size_t> seen[2];
  for (const BoardPrograms::Program& p : board.programs) {
    if (!RunsItsProgram(*p.creature)) continue;
    auto& kind = seen[p.creature->ID == kScroll ? 1 : 0];
    // distinct.size() is the index the new entry is about to get. With one text in slots 3, 5 and
    // 9, slot 3 adds the entry and the other two find it, leaving slot 3 with others = 2.
    const auto [at, added] = kind.emplace(p.creature->Code, distinct.size());
    if (added)
      distinct.push_back({p.slot});
    else
      ++distinct[at->second].others;
  }
  return distinct;
}

void AddFlagsSet(std::string_view code, WorldFacts& facts) {
  ForEachStatement(code, [&facts](const Statement& s) {
    if (s.text.front() == '#' && EqualIgnoringCase(CommandWordAsWritten(s.text), "set"))
      facts.flags.push_back(LowerAscii(FlagText(CommandRest(s.text))));
  });
}

WorldFacts GatherFacts(const Game& game, const std::vector<BoardPrograms>& boards) {
  WorldFacts facts;
  for (const std::string& flag : game.state.WorldFlags)
    if (!flag.empty()) facts.flags.push_back(LowerAscii(flag));
  for (const BoardPrograms& board : boards)
    for (const DistinctProgram& p : DistinctPrograms(board))
      AddFlagsSet(game.creatures[board.board - 1][p.slot - 1].Code, facts);
  return facts;
}

}  // namespace

std::vector<Finding> CheckWorld(Game& game) {
  const std::vector<int> boards = DecodedBoards(game);
  std::vector<Finding> findings;
  CheckBoards(game, boards, findings);
  std::vector<BoardPrograms> programs;
  for (int b : boards) programs.emplace_back(game, b);
  const WorldFacts facts = GatherFacts(game, programs);
  CheckLooks(game, boards, findings);
  CheckDoors(game, programs, findings);
  for (const BoardPrograms& board : programs)
    for (const DistinctProgram& p : DistinctPrograms(board))
      CheckProgram(board, p.slot, p.others, facts, findings);
  std::stable_sort(findings.begin(), findings.end(), [](const Finding& a, const Finding& b) {
    return std::tie(a.board, a.slot, a.line) < std::tie(b.board, b.slot, b.line);
  });
  return findings;
}

}  // namespace tessaly
