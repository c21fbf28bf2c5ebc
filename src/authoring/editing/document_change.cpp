/*
 * Wraps one edit of the document. The constructor opens an undo step and the destructor closes it,
 * whichever way the editing function returns. The state before the edit is kept twice: here, so
 * that Refuse can roll back this change, and in the history for undo. What was not kept before the
 * first write is not put back.
 */
#include "editing/document_change.h"

#include "codec/board_encoder.h"
#include "editing/board_creatures.h"

namespace tessaly::editing {

DocumentChange::DocumentChange(WorldDocument& changed, const std::string& label)
    : document(changed), game(changed.game()), boardCount_(changed.BoardCount()) {
  document.history().Open(label, boardCount_);
}

DocumentChange::~DocumentChange() {
  document.history().Close(game, document.BoardCount());
}

void DocumentChange::Keep(int b) {
  // Only the first snapshot counts; a later one would hold a board already changed.
  for (const BoardSnapshot& kept : kept_)
    if (kept.board == b) return;
  kept_.push_back(SnapshotOf(game, b));
  document.history().Keep(game, b);
}

void DocumentChange::KeepHeader() {
  if (!header_) header_ = game.header;
  document.history().KeepHeader(game);
}

void DocumentChange::Shows(int onUndo, int onRedo) {
  document.history().Shows(onUndo, onRedo);
}

Status DocumentChange::Refuse(const std::string& reason) {
  // The destructor still closes the step, where the history drops whatever equals its snapshot, so
  // a refused change leaves no undo step of its own.
  for (const BoardSnapshot& kept : kept_) RestoreSnapshot(game, kept);
  if (header_) game.header = *header_;
  document.SetBoardCount(boardCount_);
  SyncWorldFlags(game);
  kept_.clear();
  return Failure{reason};
}

Status DocumentChange::CheckLimits(int b) {
  // Measures the board as already changed, so call this after the writes.
  if (LiveCreatures(game, b) > kSlotCount)
    return Refuse("a board holds at most " + std::to_string(kSlotCount) + " creatures");
  const long size = BoardRecordSize(game, b);
  if (size > kLargestBoardRecord)
    return Refuse("board " + std::to_string(b) + " would take " + std::to_string(size) +
                  " bytes, past the " + std::to_string(kLargestBoardRecord) +
                  " a board can hold; simplify it (fewer changes of tile, shorter programs)");
  return {};
}

Status CheckBoard(const WorldDocument& document, int board) {
  if (document.IsBoard(board)) return {};
  return Failure{"board " + std::to_string(board) + " is not a board of this world"};
}

Status CheckTile(const WorldDocument& document, int board, int x, int y) {
  if (Status checked = CheckBoard(document, board); !checked) return checked;
  if (InPlayArea(x, y)) return {};
  return Failure{"(" + std::to_string(x) + ", " + std::to_string(y) + ") is outside the board"};
}

}  // namespace tessaly::editing
