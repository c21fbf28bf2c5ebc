// The editor's dialogs over one creature, one program, one board and the world. Each makes
// its changes through the editing model itself; the window shows the world afterwards.
#include <QDialog>
#include <QLabel>

#include "desktop/editor/board_canvas.h"
#include "desktop/editor/board_info_dialog.h"
#include "desktop/editor/creature_dialog.h"
#include "desktop/editor/editor_window.h"
#include "desktop/editor/program_editor.h"
#include "desktop/editor/program_text_edit.h"
#include "desktop/editor/world_info_dialog.h"
#include "editing/creature_fields.h"
#include "editing/tile_editing.h"
#include "state/game.h"

namespace tessaly {

void EditorWindow::RunDialog(QDialog& dialog) {
  EndRun();
  if (runDialog)
    runDialog(dialog);
  else
    dialog.exec();
  Changed();
}

void EditorWindow::Edit(QPoint tile) {
  const int slot = editing::SlotAt(*document_, board_, tile.x(), tile.y());
  if (slot == 0) {
    status_->setText("No creature stands on this tile; its element has no fields.");
    return;
  }
  CreatureDialog dialog(*document_, board_, slot, this);
  RunDialog(dialog);
}

void EditorWindow::EditProgram(int slot, int line) {
  const Creature& creature = document_->game().creature(board_, slot);
  if (!editing::HasProgram(
          document_->game().board(board_).ElementGrid(creature.Xloc, creature.Yloc)))
    return;
  ProgramEditor editor(*document_, board_, slot, this);
  editor.text->GoToLine(line);
  RunDialog(editor);
}

void EditorWindow::EditBoardInfo(int board) {
  if (!document_->IsBoard(board)) return;
  BoardInfoDialog dialog(*document_, board, this);
  RunDialog(dialog);
}

void EditorWindow::EditWorldInfo() {
  WorldInfoDialog dialog(*document_, this);
  RunDialog(dialog);
}

}  // namespace tessaly
