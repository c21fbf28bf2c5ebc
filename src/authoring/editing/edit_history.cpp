/*
 * Keeps undo and redo as two stacks of steps, each holding snapshots of the boards, and at times
 * the header, that its edit changed. An edit calls Open, then Keep or KeepHeader before it writes,
 * then Close; edits opened inside another join its step. Undo and redo are the same move: the
 * step's contents change places with the world's, and the step goes to the other stack.
 */
#include "editing/edit_history.h"

#include <algorithm>
#include <cassert>
#include <utility>

#include "editing/board_creatures.h"
#include "editing/world_document.h"

namespace tessaly::editing {
namespace {

void SwapBoards(Game& game, std::vector<BoardSnapshot>& boards) {
  for (BoardSnapshot& kept : boards) {
    BoardSnapshot now = SnapshotOf(game, kept.board);
    RestoreSnapshot(game, kept);
    kept = std::move(now);
  }
}

// Puts the step's world back and keeps the one it replaced in the step instead.
void SwapStep(WorldDocument& document, EditStep& step) {
  Game& game = document.game();
  SwapBoards(game, step.boards);
  if (step.header) std::swap(*step.header, game.header);
  const int boards = document.BoardCount();
  document.SetBoardCount(step.boardCount);
  // The step now holds the count it replaced, ready for the way back: with 4 in the step and 5 in
  // the world, the world gets 4 and the step 5.
  step.boardCount = boards;
  SyncWorldFlags(game);
}

}  // namespace

std::size_t EditStep::Bytes() const {
  std::size_t bytes = sizeof(EditStep) + label.size();
  for (const BoardSnapshot& kept : boards) {
    bytes += sizeof(BoardSnapshot) + kept.creatures.size() * sizeof(Creature);
    for (const Creature& c : kept.creatures) bytes += c.Code.size();
  }
  return bytes;
}

BoardSnapshot SnapshotOf(const Game& game, int b) {
  BoardSnapshot snapshot;
  snapshot.board = b;
  const Board& board = game.boards[b - 1];
  snapshot.record = board;
  // Dead slots are skipped, so the snapshot holds the live creatures in slot order without gaps,
  // and RestoreSnapshot fills the slots from the first one on.
  for (const Creature& c : game.creatures[b - 1])
    if (!c.Dead) snapshot.creatures.push_back(c);
  return snapshot;
}

void RestoreSnapshot(Game& game, const BoardSnapshot& snapshot, int into) {
  const int b = into == 0 ? snapshot.board : into;
  game.board(b) = snapshot.record;
  auto& slots = game.creatures[b - 1];
  // Slots past the kept creatures are reset, so nothing of the board's former creatures stays
  // behind. The creature map is rebuilt only once the slots are filled.
  for (std::size_t s = 0; s < slots.size(); ++s)
    slots[s] = s < snapshot.creatures.size() ? snapshot.creatures[s] : Creature{};
  RebuildCreatureMap(game, b);
}

void EditHistory::Open(const std::string& label, int boardCount) {
  // Only the outermost Open starts a step; an inner one just adds to the depth, and its label is
  // not used.
  if (depth_++ > 0) return;
  open_ = EditStep{};
  open_.label = label;
  open_.boardCount = boardCount;
}

void EditHistory::Keep(const Game& game, int b) {
  assert(depth_ > 0);
  for (const BoardSnapshot& kept : open_.boards)
    if (kept.board == b) return;
  open_.boards.push_back(SnapshotOf(game, b));
}

void EditHistory::KeepHeader(const Game& game) {
  assert(depth_ > 0);
  if (!open_.header) open_.header = game.header;
}

void EditHistory::Close(const Game& game, int boardCount) {
  assert(depth_ > 0);
  if (--depth_ > 0) return;
  auto& boards = open_.boards;
  // Boards that were kept but end up as they were are dropped, including those a refused change
  // has put back.
  boards.erase(std::remove_if(boards.begin(), boards.end(),
                              [&game](const BoardSnapshot& kept) {
                                return kept == SnapshotOf(game, kept.board);
                              }),
               boards.end());
  if (open_.header && *open_.header == game.header) open_.header.reset();
  // Nothing differs, so no step is made and the redo steps stay.
  if (boards.empty() && !open_.header && open_.boardCount == boardCount) return;
  if (!open_.showsChosen)
    open_.undoShows = open_.redoShows = boards.empty() ? 0 : boards.front().board;
  open_.number = ++lastNumber_;
  // The redo steps were taken from a world without this change and no longer fit it, so they go.
  for (const EditStep& dropped : redo_) bytes_ -= dropped.Bytes();
  redo_.clear();
  bytes_ += open_.Bytes();
  undo_.push_back(std::move(open_));
  // Drops the oldest steps first, but keeps the newest even when it alone is larger than
  // kMostBytes.
  while (undo_.size() > 1 && (undo_.size() > kMostSteps || bytes_ > kMostBytes)) {
    bytes_ -= undo_.front().Bytes();
    undo_.pop_front();
  }
}

void EditHistory::Shows(int onUndo, int onRedo) {
  assert(depth_ > 0);
  open_.undoShows = onUndo;
  open_.redoShows = onRedo;
  open_.showsChosen = true;
}

// A step waiting to be taken back or done again holds the board count it puts back.
int EditHistory::UndoBoard() const {
  // Keeps the answer within the world as it will be after the undo: a step showing board 5 that
  // puts back a count of 4 gives 4.
  return undo_.empty() ? 0 : std::min(undo_.back().undoShows, undo_.back().boardCount);
}

int EditHistory::RedoBoard() const {
  return redo_.empty() ? 0 : std::min(redo_.back().redoShows, redo_.back().boardCount);
}

std::vector<StepSummary> EditHistory::Steps() const {
  std::vector<StepSummary> steps;
  steps.reserve(undo_.size() + redo_.size());
  for (const EditStep& step : undo_)
    steps.push_back({step.label, std::min(step.redoShows, step.boardCount), true});
  // The next step to redo lies at the back, so reading backwards carries the list on in the order
  // of the edits.
  for (auto step = redo_.rbegin(); step != redo_.rend(); ++step)
    steps.push_back({step->label, std::min(step->redoShows, step->boardCount), false});
  return steps;
}

const std::string& EditHistory::UndoLabel() const {
  // Static because the function returns a reference, which has to outlive the call.
  static const std::string kNone;
  return undo_.empty() ? kNone : undo_.back().label;
}

const std::string& EditHistory::RedoLabel() const {
  static const std::string kNone;
  return redo_.empty() ? kNone : redo_.back().label;
}

bool EditHistory::Undo(WorldDocument& document) {
  return Swap(undo_, redo_, document);
}

bool EditHistory::Redo(WorldDocument& document) {
  return Swap(redo_, undo_, document);
}

bool EditHistory::Swap(std::deque<EditStep>& from, std::deque<EditStep>& to,
                       WorldDocument& document) {
  assert(depth_ == 0);
  if (from.empty()) return false;
  EditStep step = std::move(from.back());
  from.pop_back();
  // The size is taken off before the swap and measured again after it, since the step then holds
  // other snapshots.
  bytes_ -= step.Bytes();
  SwapStep(document, step);
  bytes_ += step.Bytes();
  to.push_back(std::move(step));
  return true;
}

}  // namespace tessaly::editing
