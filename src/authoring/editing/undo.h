// Undo and redo over every change made through the editing functions, across boards.
#pragma once

#include <string>
#include <vector>

#include "editing/world_document.h"

namespace tessaly::editing {

[[nodiscard]] bool Undo(WorldDocument& document);
[[nodiscard]] bool Redo(WorldDocument& document);
bool CanUndo(const WorldDocument& document);
bool CanRedo(const WorldDocument& document);
// What the next undo or redo would take back ("Plot", "Move board"), "" for none.
std::string UndoLabel(const WorldDocument& document);
std::string RedoLabel(const WorldDocument& document);
// The board the next undo or redo changes, which the editor shows first; 0 when it
// changes none in particular (the world's information).
int UndoBoard(const WorldDocument& document);
int RedoBoard(const WorldDocument& document);

// The steps the history keeps, oldest first, those undone last.
std::vector<StepSummary> HistorySteps(const WorldDocument& document);
// Undoes or redoes until `done` steps of HistorySteps are done (0: before the first); the
// board the last of them changed, 0 for none in particular.
int GoToStep(WorldDocument& document, int done);

}  // namespace tessaly::editing
