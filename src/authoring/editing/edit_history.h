// Undo and redo: each step keeps what it changed (the boards it touched, the header, the
// board count) as it was before, never whole worlds; undoing swaps that back in and keeps
// what it replaced for redo.
#pragma once

#include <cstdint>
#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "state/game.h"

namespace tessaly::editing {

class WorldDocument;

// One board as a step keeps it: its record and its live creatures (slots 1..n).
struct BoardSnapshot {
  int board = 0;
  Board record;
  std::vector<Creature> creatures;
  bool operator==(const BoardSnapshot&) const = default;
};

struct EditStep {
  std::string label;  // "Plot", "Paste", "Move board"...
  std::vector<BoardSnapshot> boards;
  std::optional<WorldHeader> header;
  int boardCount = 0;
  long number = 0;
  // The board an undo of the step shows, and a redo; 0 for none in particular.
  int undoShows = 0;
  int redoShows = 0;
  bool showsChosen = false;
  // Roughly what the step keeps in memory.
  std::size_t Bytes() const;
};

// One step as the history lists it.
struct StepSummary {
  std::string label;
  int board = 0;     // the board it changed, 0 for none in particular
  bool done = true;  // false for a step undone, which a redo does again
  bool operator==(const StepSummary&) const = default;
};

class EditHistory {
 public:
  // The oldest steps are forgotten past either: far more than an author undoes, and a
  // sane share of memory even when every step reorders a world of 100 boards.
  static constexpr std::size_t kMostSteps = 1000;
  static constexpr std::size_t kMostBytes = std::size_t{128} << 20;

  // Opens a step (or joins the one open: a drag of the mouse is one step).
  void Open(const std::string& label, int boardCount);
  // Keeps board b or the header as they are now, before the open step changes them;
  // once a step each.
  void Keep(const Game& game, int b);
  void KeepHeader(const Game& game);
  // The boards an undo and a redo of the open step show, where it changes more boards than
  // the one it is about (or another one); otherwise it shows the first board it changed.
  void Shows(int onUndo, int onRedo);
  // Closes the step; what it kept and did not change is dropped, and a step left with
  // nothing with it. A step kept clears what could be redone.
  void Close(const Game& game, int boardCount);
  bool IsOpen() const { return depth_ > 0; }

  bool CanUndo() const { return !undo_.empty(); }
  bool CanRedo() const { return !redo_.empty(); }
  const std::string& UndoLabel() const;
  const std::string& RedoLabel() const;
  // The board the next undo or redo changes, among the boards the world has after it; 0
  // for none in particular (nothing to take back, or only the world's information).
  int UndoBoard() const;
  int RedoBoard() const;
  [[nodiscard]] bool Undo(WorldDocument& document);
  [[nodiscard]] bool Redo(WorldDocument& document);
  // Every step kept, oldest first: those done, then those undone (the next redo first).
  std::vector<StepSummary> Steps() const;
  int DoneSteps() const { return static_cast<int>(undo_.size()); }
  // Names the state the world is in: the number of the last step done (each step has its
  // own), 0 before the first. What "unchanged since saved" compares.
  long Position() const { return undo_.empty() ? 0 : undo_.back().number; }
  // Roughly the memory the steps keep.
  std::size_t KeptBytes() const { return bytes_; }

 private:
  // Takes the last step of `from` back (or again) and puts it on `to`.
  bool Swap(std::deque<EditStep>& from, std::deque<EditStep>& to, WorldDocument& document);

  std::deque<EditStep> undo_;
  std::deque<EditStep> redo_;
  EditStep open_;
  std::size_t bytes_ = 0;  // what the steps of undo_ and redo_ keep, roughly
  int depth_ = 0;
  long lastNumber_ = 0;
};

BoardSnapshot SnapshotOf(const Game& game, int b);
// Puts a kept board back, as board `into` (its own number when 0).
void RestoreSnapshot(Game& game, const BoardSnapshot& snapshot, int into = 0);

}  // namespace tessaly::editing
