// Making and asking the index of the current board's programs.
#include "text/program_index.h"

#include <algorithm>
#include <cassert>

#include "state/game.h"
#include "text/case_fold.h"
#include "text/label_messages.h"
#include "text/label_search.h"

namespace tessaly {

namespace {

// The name part of a program that opens with "@", in upper case; false for any other.
bool ReadOpening(const std::string& code, std::string& opening) {
  if (code.empty() || code.front() != '@') return false;
  const std::size_t end = std::min(code.find('\r'), code.size());
  opening.assign(code, 1, end - 1);
  for (char& ch : opening) ch = FoldCase(ch);
  return true;
}

bool OpeningBefore(const NamedProgram& a, const NamedProgram& b) {
  return a.opening != b.opening ? a.opening < b.opening : a.slot < b.slot;
}

// True, with `named` filled, when the program of `slot` has a name.
bool ReadNameOf(Game& game, int slot, NamedProgram& named) {
  named.slot = static_cast<std::uint8_t>(slot);
  return ReadOpening(game.creature(game.state.CurrentBoard, slot).Code, named.opening);
}

void ReadName(Game& game, int slot) {
  ProgramIndexes& all = game.programIndex;
  NamedProgram named;
  if (!ReadNameOf(game, slot, named)) return;
  all.names.insert(std::upper_bound(all.names.begin(), all.names.end(), named, OpeningBefore),
                   std::move(named));
}

void ReadAllNames(Game& game, int lastSlot) {
  ProgramIndexes& all = game.programIndex;
  all.names.clear();
  all.namesToRead.reset();
  for (int slot = 2; slot <= lastSlot; ++slot) {
    NamedProgram named;
    if (ReadNameOf(game, slot, named)) all.names.push_back(std::move(named));
  }
  std::sort(all.names.begin(), all.names.end(), OpeningBefore);
  all.namesRevision = all.revision;
  all.namesBoard = game.state.CurrentBoard;
  all.namesLastSlot = lastSlot;
}

// Reads the slots that changed alone, and those the board's creature count added.
void ReadChangedNames(Game& game, int lastSlot) {
  ProgramIndexes& all = game.programIndex;
  for (int slot = all.namesLastSlot + 1; slot <= lastSlot; ++slot)
    all.namesToRead.set(static_cast<std::size_t>(slot - 1));
  all.namesLastSlot = lastSlot;
  for (int slot = 2; slot <= lastSlot; ++slot) {
    if (!all.namesToRead.test(static_cast<std::size_t>(slot - 1))) continue;
    all.names.erase(std::remove_if(all.names.begin(), all.names.end(),
                                   [slot](const NamedProgram& n) { return n.slot == slot; }),
                    all.names.end());
    ReadName(game, slot);
  }
  all.namesToRead.reset();
}

void KeepNamesTrue(Game& game, int lastSlot) {
  ProgramIndexes& all = game.programIndex;
  const bool sameBoard = all.namesRevision == all.revision &&
                         all.namesBoard == game.state.CurrentBoard && all.namesLastSlot <= lastSlot;
  if (!sameBoard) {
    ReadAllNames(game, lastSlot);
  } else if (all.namesToRead.any() || all.namesLastSlot != lastSlot) {
    ReadChangedNames(game, lastSlot);
  }
}

#ifndef NDEBUG
// The receivers a plain reading of every program finds.
void AssertSameReceivers(Game& game, std::string_view foldedName, int lastSlot,
                         const NamedProgram* begin, const NamedProgram* end) {
  std::vector<int> indexed, read;
  for (const NamedProgram* n = begin; n != end; ++n) indexed.push_back(n->slot);
  for (int slot = 2; slot <= lastSlot; ++slot)
    if (IsAddressedTo(game.creature(game.state.CurrentBoard, slot).Code, foldedName))
      read.push_back(slot);
  std::sort(indexed.begin(), indexed.end());
  assert(indexed == read && "a program changed without telling its index");
}
#endif

}  // namespace

void MakeProgramIndex(std::string_view code, ProgramIndex& index) {
  index.lineStarts.clear();
  index.labelLines.clear();
  index.lineHint = 0;
  std::size_t start = 0;
  for (;;) {
    index.lineStarts.push_back(static_cast<std::int32_t>(start));
    if (start < code.size() && (code[start] == ':' || code[start] == '\''))
      index.labelLines.push_back(static_cast<std::int32_t>(start));
    const std::size_t lineBreak = code.find('\r', start);
    if (lineBreak == std::string_view::npos) break;
    start = lineBreak + 1;
  }
}

bool SameLines(const ProgramIndex& a, const ProgramIndex& b) {
  return a.lineStarts == b.lineStarts && a.labelLines == b.labelLines;
}

std::size_t LineEndAt(const ProgramIndex& index, std::size_t codeSize, std::size_t pointer) {
  const auto& starts = index.lineStarts;
  const auto at = static_cast<std::int32_t>(pointer);
  // The line last read, or the one after it, is nearly always the one asked for.
  for (std::size_t line = index.lineHint; line < index.lineHint + 2 && line < starts.size();
       ++line) {
    if (starts[line] > at) break;
    if (line + 1 == starts.size()) return codeSize;
    if (at < starts[line + 1]) {
      index.lineHint = line;
      return static_cast<std::size_t>(starts[line + 1] - 1);
    }
  }
  // The first line that starts after the pointer begins just after the line's end.
  const auto next = std::upper_bound(starts.begin(), starts.end(), at);
  index.lineHint = static_cast<std::size_t>(next - starts.begin()) - 1;
  return next == starts.end() ? codeSize : static_cast<std::size_t>(*next - 1);
}

std::optional<ProgramLineView> ViewIndexedLine(std::string_view code, const ProgramIndex* index,
                                               std::int32_t pointer) {
  if (index == nullptr) return ViewProgramLine(code, pointer);
  const std::size_t start = pointer < 0 ? 0 : static_cast<std::size_t>(pointer);
  if (start >= code.size()) return std::nullopt;
  ProgramLineView line;
  line.text = code.substr(start, LineEndAt(*index, code.size(), start) - start);
  line.atLineStart = start == 0 || code[start - 1] == '\r';
  return line;
}

std::size_t FindIndexedLabel(const ProgramIndex& index, std::string_view code,
                             std::string_view label) {
  if (label.empty() || (label[0] != ':' && label[0] != '\'')) return FindLabelLine(code, label);
  for (const std::int32_t at : index.labelLines) {
    const auto start = static_cast<std::size_t>(at);
    if (StartsWithIgnoringCase(code.substr(start), label)) return start;
  }
  return std::string_view::npos;
}

namespace detail {

const ProgramIndex* IndexOfOtherwise(Game& game, int board, int slot) {
  ProgramIndexes& all = game.programIndex;
  if (!all.useIndex || board != game.state.CurrentBoard || !IsBoardNumber(board) ||
      !IsSlotNumber(slot))
    return nullptr;
  const auto at = static_cast<std::size_t>(slot - 1);
  ProgramIndex& index = all.programs[at];
  MakeProgramIndex(game.creature(board, slot).Code, index);
  index.revision = all.revision;
  index.slotRevision = all.slotRevisions[at];
  return &index;
}

void AssertIndexTrue([[maybe_unused]] const ProgramIndex& index,
                     [[maybe_unused]] std::string_view code) {
#ifndef NDEBUG
  ProgramIndex fresh;
  MakeProgramIndex(code, fresh);
  assert(SameLines(fresh, index) && "a program changed without telling its index");
#endif
}

NamedRange AddressedRange(Game& game, std::string_view foldedName, int lastSlot) {
  ProgramIndexes& all = game.programIndex;
  if (!all.useIndex || !IsBoardNumber(game.state.CurrentBoard) ||
      foldedName.find('\r') != std::string_view::npos)
    return {};
  KeepNamesTrue(game, lastSlot);
  const auto first = std::lower_bound(all.names.begin(), all.names.end(), foldedName,
                                      [](const NamedProgram& n, std::string_view name) {
                                        return std::string_view(n.opening) < name;
                                      });
  auto last = first;
  while (last != all.names.end() && last->opening.compare(0, foldedName.size(), foldedName) == 0)
    ++last;
  const NamedProgram* begin = all.names.data() + (first - all.names.begin());
  const NamedProgram* end = all.names.data() + (last - all.names.begin());
#ifndef NDEBUG
  AssertSameReceivers(game, foldedName, lastSlot, begin, end);
#endif
  return {begin, end};
}

}  // namespace detail

}  // namespace tessaly
