// The editor's dialogs over one creature, one program, one board and the world.
#include "editing/tile_editing.h"
#include "shell/editor/board_canvas.h"
#include "shell/editor/editor_window.h"

namespace tessaly {

void EditorWindow::Edit(QPoint tile) {
  const int slot = editing::SlotAt(*document_, board_, tile.x(), tile.y());
  if (slot == 0) return;
  dialogs_->MessageBox("Creature", "The creature's fields cannot be edited in this version yet.");
}

void EditorWindow::EditProgram(int slot, int line) {
  (void)slot;
  (void)line;
}

void EditorWindow::EditBoardInfo(int board) {
  (void)board;
  dialogs_->MessageBox("Board Information",
                       "Board information cannot be edited in this version yet.");
}

void EditorWindow::EditWorldInfo() {
  dialogs_->MessageBox("World Information",
                       "World information cannot be edited in this version yet.");
}

}  // namespace tessaly
