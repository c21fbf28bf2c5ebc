// The editor's dialogs over one creature, one program, one board and the world. Each makes
// its changes through the editing model itself; the window shows the world afterwards.
#include <QDialog>
#include <QLabel>

#include "desktop/editor/board_canvas.h"
#include "desktop/editor/board_info_dialog.h"
#include "desktop/editor/creature_dialog.h"
#include "desktop/editor/dialog_placement.h"
#include "desktop/editor/editor_window.h"
#include "desktop/editor/history_dialog.h"
#include "desktop/editor/program_editor.h"
#include "desktop/editor/program_text_edit.h"
#include "desktop/editor/world_info_dialog.h"
#include "editing/creature_fields.h"
#include "editing/tile_editing.h"
#include "state/game.h"

namespace tessaly {

// Turns board tiles into the screen rectangle a dialog should keep clear of. Clipping to the
// canvas's visible part comes first, so a tile scrolled out of view gives an empty rectangle, not
// a place outside the canvas.
QRect EditorWindow::OnScreen(QRect tiles) const {
  const QRect area = canvas_->TileRect(tiles).intersected(canvas_->visibleRegion().boundingRect());
  return QRect(canvas_->mapToGlobal(area.topLeft()), area.size());
}

// The stroke or drawing run ends before the dialog opens, so the dialog's own changes cannot fall
// inside it. Changed() follows however the dialog was closed, since no result is handed back here.
void EditorWindow::RunDialog(QDialog& dialog, std::optional<QRect> avoid) {
  EndRun();
  if (avoid) MoveBeside(dialog, *avoid, *this);
  // An assigned runDialog stands in for exec(). It must return only once the dialog is finished,
  // because the document is shown again straight after.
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
  RunDialog(dialog, OnScreen(QRect(tile, QSize(1, 1))));
}

void EditorWindow::EditProgram(int slot, int line) {
  const Creature& creature = document_->game().creature(board_, slot);
  // The element under the creature decides whether there is a program to edit; without one the
  // call ends silently.
  if (!editing::HasProgram(
          document_->game().board(board_).ElementGrid(creature.Xloc, creature.Yloc)))
    return;
  ProgramEditor editor(*document_, board_, slot, this);
  editor.text->GoToLine(line);
  // The rectangle is worked out before RunDialog is entered, so the creature is read before the
  // dialog can change anything.
  RunDialog(editor, OnScreen(QRect(QPoint(creature.Xloc, creature.Yloc), QSize(1, 1))));
}

void EditorWindow::EditBoardInfo(int board) {
  if (!document_->IsBoard(board)) return;
  BoardInfoDialog dialog(*document_, board, this);
  // Tiles count from 1, so this rectangle covers the whole board.
  RunDialog(dialog, OnScreen(QRect(1, 1, kPlayWidth, kPlayHeight)));
}

void EditorWindow::ShowHistory() {
  HistoryDialog dialog(*document_, this);
  RunDialog(dialog);
  // The dialog is asked after it has closed, while it still lives on the stack. AfterHistoryStep
  // then brings board_ back into range and goes to the changed board, or stays where it is when
  // that is 0.
  if (dialog.Moved()) AfterHistoryStep(dialog.ChangedBoard());
}

void EditorWindow::EditWorldInfo() {
  WorldInfoDialog dialog(*document_, this);
  RunDialog(dialog);
}

}  // namespace tessaly
