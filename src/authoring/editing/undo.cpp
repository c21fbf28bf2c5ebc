/*
 * Passes undo and redo requests to the document's EditHistory, and adds GoToStep, which walks to a
 * chosen step.
 */
#include "editing/undo.h"

#include <algorithm>

namespace tessaly::editing {

bool Undo(WorldDocument& document) {
  return document.history().Undo(document);
}

bool Redo(WorldDocument& document) {
  return document.history().Redo(document);
}

bool CanUndo(const WorldDocument& document) {
  return document.history().CanUndo();
}

bool CanRedo(const WorldDocument& document) {
  return document.history().CanRedo();
}

std::string UndoLabel(const WorldDocument& document) {
  return document.history().UndoLabel();
}

std::string RedoLabel(const WorldDocument& document) {
  return document.history().RedoLabel();
}

int UndoBoard(const WorldDocument& document) {
  return document.history().UndoBoard();
}

int RedoBoard(const WorldDocument& document) {
  return document.history().RedoBoard();
}

std::vector<StepSummary> HistorySteps(const WorldDocument& document) {
  return document.history().Steps();
}

int GoToStep(WorldDocument& document, int done) {
  EditHistory& history = document.history();
  int changed = 0;
  // With 5 steps done and `done` 3, this undoes two and the redo loop does nothing. The board is
  // read before each Undo, while the step is still the next one; a failed Undo ends the loop.
  while (history.DoneSteps() > done && history.CanUndo()) {
    changed = history.UndoBoard();
    if (!history.Undo(document)) break;
  }
  while (history.DoneSteps() < done && history.CanRedo()) {
    changed = history.RedoBoard();
    if (!history.Redo(document)) break;
  }
  // The step's board may be gone: undoing the addition of board 5 leaves 4, so 4 is returned.
  return std::min(changed, document.BoardCount());
}

}  // namespace tessaly::editing
