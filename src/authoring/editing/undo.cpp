#include "editing/undo.h"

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

}  // namespace tessaly::editing
