// Making and asking the index of the current board's programs.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "state/game.h"
#include "state/program_index.h"
#include "text/program_lines.h"

namespace tessaly {

// Where the lines and labels of `code` are.
void MakeProgramIndex(std::string_view code, ProgramIndex& index);
bool SameLines(const ProgramIndex& a, const ProgramIndex& b);

// The index of the program of `slot` on `board`, made again first when the program changed
// (ChangeProgram) or the board did; nullptr when the index is off or `board` is not the
// current board.
inline const ProgramIndex* IndexOf(Game& game, int board, int slot);

// Where the line that `pointer` is in ends (its carriage return, or the end of the code).
std::size_t LineEndAt(const ProgramIndex& index, std::size_t codeSize, std::size_t pointer);
// ViewProgramLine through the index (nullptr reads the code alone).
[[nodiscard]] std::optional<ProgramLineView> ViewIndexedLine(std::string_view code,
                                                             const ProgramIndex* index,
                                                             std::int32_t pointer);
// FindLabelLine through the index: the same answer for the same code.
std::size_t FindIndexedLabel(const ProgramIndex& index, std::string_view code,
                             std::string_view label);

// Calls `receive(slot)` for every slot from 2 to `lastSlot` of the current board whose
// program a message to `foldedName` (already in upper case) reaches, as IsAddressedTo
// decides; false, having called nothing, when the index cannot answer.
template <class Receive>
bool ForEachAddressed(Game& game, std::string_view foldedName, int lastSlot, Receive receive);

namespace detail {
// IndexOf when the index is off, elsewhere or out of date.
const ProgramIndex* IndexOfOtherwise(Game& game, int board, int slot);
void AssertIndexTrue(const ProgramIndex& index, std::string_view code);
// The range of `names` whose opening starts with `foldedName`; null when the index is off,
// the name holds a line break, or the names cannot be made.
struct NamedRange {
  const NamedProgram* begin = nullptr;
  const NamedProgram* end = nullptr;
};
NamedRange AddressedRange(Game& game, std::string_view foldedName, int lastSlot);
}  // namespace detail

// Asked before every line a program runs, so the usual answer is found here.
inline const ProgramIndex* IndexOf(Game& game, int board, int slot) {
  const ProgramIndexes& all = game.programIndex;
  if (all.useIndex && board == game.state.CurrentBoard && IsBoardNumber(board) &&
      IsSlotNumber(slot)) {
    const auto at = static_cast<std::size_t>(slot - 1);
    const ProgramIndex& index = all.programs[at];
    if (index.revision == all.revision && index.slotRevision == all.slotRevisions[at]) {
#ifndef NDEBUG
      detail::AssertIndexTrue(index, game.creature(board, slot).Code);
#endif
      return &index;
    }
  }
  return detail::IndexOfOtherwise(game, board, slot);
}

template <class Receive>
bool ForEachAddressed(Game& game, std::string_view foldedName, int lastSlot, Receive receive) {
  const detail::NamedRange range = detail::AddressedRange(game, foldedName, lastSlot);
  if (range.begin == nullptr) return false;
  for (const NamedProgram* named = range.begin; named != range.end; ++named)
    receive(static_cast<int>(named->slot));
  return true;
}

}  // namespace tessaly
