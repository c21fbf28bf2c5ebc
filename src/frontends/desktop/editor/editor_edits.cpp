// The editor's changes to the board under the cursor and to the selection, each through
// the editing model, and what the window shows after each.
#include <QAction>
#include <QLabel>
#include <QTimer>

#include "desktop/editor/board_canvas.h"
#include "desktop/editor/board_list.h"
#include "desktop/editor/colour_picker.h"
#include "desktop/editor/creature_list_panel.h"
#include "desktop/editor/editor_window.h"
#include "desktop/editor/element_palette.h"
#include "desktop/editor/key_colour_row.h"
#include "editing/area_editing.h"
#include "editing/board_editing.h"
#include "editing/colour_names.h"
#include "editing/creature_list.h"
#include "editing/element_defaults.h"
#include "editing/tile_editing.h"
#include "editing/undo.h"
#include "format/catalogue.h"
#include "state/game.h"

namespace tessaly {

bool EditorWindow::Done(const Status& outcome, const QString& what) {
  if (!outcome) {
    dialogs_->MessageBox(what.toStdString(), outcome.reason());
    return false;
  }
  Changed();
  return true;
}

void EditorWindow::Changed() {
  canvas_->Show(document_->game(), board_);
  creatures_->Show(editing::CreaturesOf(*document_, board_));
  ShowBoards();
  UpdateStatus();
  UpdateTitle();
  UpdateCommands();
  if (document_->history().Position() != checkedAt_) findingsPause_->start();
  picturesPause_->start();
}

void EditorWindow::UpdateTitle() {
  setWindowTitle(QString("Tessaly Editor - %1%2[*]")
                     .arg(QString::fromStdString(name_), IsSavedGame() ? " (a saved game)" : ""));
  setWindowModified(document_->Modified());
}

void EditorWindow::UpdateCommands() {
  const auto named = [](const char* command, const std::string& step) {
    return step.empty() ? QString(command) : QString("%1 %2").arg(command, step.c_str());
  };
  action("editorUndo")->setEnabled(editing::CanUndo(*document_));
  action("editorUndo")->setText(named("Undo", editing::UndoLabel(*document_)));
  action("editorRedo")->setEnabled(editing::CanRedo(*document_));
  action("editorRedo")->setText(named("Redo", editing::RedoLabel(*document_)));
  const bool selected = canvas_->Selection().has_value();
  action("editorCut")->setEnabled(selected);
  action("editorCopy")->setEnabled(selected);
  action("editorMove")->setEnabled(selected);
  action("editorPaste")->setEnabled(clip_.has_value());
}

// "Door, white on blue (1f), the blue key's"; a text tile names its character.
QString EditorWindow::TileText(const editing::TileContent& tile) const {
  QString text = QString::fromStdString(editing::ElementTitle(tile.element));
  if (IsTextElement(tile.element))
    return text + QString(", character %1").arg(tile.color, 2, 16, QChar('0'));
  text += QString(", %1 (%2)")
              .arg(QString::fromStdString(editing::ColourName(tile.color)))
              .arg(tile.color, 2, 16, QChar('0'));
  if (const int key = editing::KeyColourOf(tile.element, tile.color);
      editing::HasKeyColour(tile.element))
    text += key == 0 ? QString(", black")
                     : QString(", the %1 key's").arg(editing::KeyColourName(key).c_str());
  return text;
}

QString EditorWindow::ToolText() const {
  QString text = "   tool: " + ToolName(canvas_->Tool());
  if (const auto corner = canvas_->ShapeCorner()) {
    const QRect area = QRect(*corner, canvas_->Cursor()).normalized();
    text += QString(" from (%1, %2), %3 x %4 (Space draws, Escape cancels)")
                .arg(corner->x())
                .arg(corner->y())
                .arg(area.width())
                .arg(area.height());
  }
  return text;
}

QString EditorWindow::StatusText() const {
  const QPoint at = canvas_->Cursor();
  const editing::TileContent tile = editing::TileAt(*document_, board_, at.x(), at.y());
  QString text = QString("(%1, %2)  %3").arg(at.x()).arg(at.y()).arg(TileText(tile));
  if (IsSavedGame()) text = "A saved game, not a world: " + text;
  const int slot = editing::SlotAt(*document_, board_, at.x(), at.y());
  if (slot > 0) text += QString(", creature %1").arg(slot);
  text += QString("   creatures %1/255   size %2/%3 bytes")
              .arg(editing::CreatureCount(*document_, board_))
              .arg(editing::EncodedSize(*document_, board_))
              .arg(editing::SizeLimit());
  if (stamp_ >= 0)
    text += QString("   pattern: the stamp \"%1\"").arg(stampList_[stamp_].kept.name);
  else
    text += "   pattern: " + TileText(pattern_);
  text += ToolText();
  if (canvas_->Drawing()) text += "   DRAWING";
  if (canvas_->Typing()) text += "   TYPING (Escape ends it)";
  return text;
}

void EditorWindow::UpdateStatus() {
  status_->setText(StatusText());
  UpdateCommands();
}

void EditorWindow::ChooseElement(std::uint8_t element) {
  if (stamp_ >= 0) ChooseStamp(-1);
  pattern_ = editing::TileContent{element, editing::DefaultColor(element), std::nullopt};
  palette_->ShowChosen(element);
  ShowPatternColour();
  UpdateStatus();
  canvas_->setFocus(Qt::OtherFocusReason);
}

// A key or a door offers its seven colours by name beside the colour swatches.
void EditorWindow::ShowPatternColour() {
  colours_->ShowColour(pattern_.color);
  const bool keyed = editing::HasKeyColour(pattern_.element);
  keyColours_->setVisible(keyed);
  if (keyed) keyColours_->ShowKey(editing::KeyColourOf(pattern_.element, pattern_.color));
}

// A swatch picked for a key or a door names its key colour: a door takes it as its
// background, where the game reads it, so the key of that colour opens it.
void EditorWindow::ChooseColour(std::uint8_t colour) {
  if (editing::HasKeyColour(pattern_.element)) {
    const int foreground = colour & 0x0F;
    int key = foreground % 8;
    if (key == 0) key = (colour >> 4) & 7;
    if (key != 0) return ChooseKeyColour(key);
  }
  pattern_.color = colour;
  ShowPatternColour();
  UpdateStatus();
  canvas_->setFocus(Qt::OtherFocusReason);
}

void EditorWindow::ChooseKeyColour(int key) {
  if (!editing::HasKeyColour(pattern_.element)) return;
  pattern_.color = editing::KeyColourByte(pattern_.element, key);
  ShowPatternColour();
  UpdateStatus();
  canvas_->setFocus(Qt::OtherFocusReason);
}

void EditorWindow::Plot(QPoint tile) {
  clickChanged_ = false;
  if (stamp_ >= 0) return PlotStamp(tile);
  // Plotting what the tile already shows would only replace its creature with a new one.
  const editing::TileContent there = editing::TileAt(*document_, board_, tile.x(), tile.y());
  if (there.element == pattern_.element && there.color == pattern_.color && !pattern_.creature)
    return;
  const Status outcome = editing::Plot(*document_, board_, tile.x(), tile.y(), pattern_);
  if (!outcome) {
    // One refusal is enough: the rest of a stroke or a drawing run would meet it again. The
    // box takes the mouse, so the stroke ends here, not on a release it may never see.
    stroke_.reset();
    canvas_->EndStroke();
    canvas_->SetDrawing(false);
    UpdateCommands();  // the stroke's step is done and can be undone
  }
  clickChanged_ = Done(outcome, "Plot");
}

void EditorWindow::EndRun() {
  canvas_->SetDrawing(false);
  canvas_->EndStroke();
  stroke_.reset();
}

void EditorWindow::Fill(QPoint tile) {
  EndRun();
  Done(editing::Fill(*document_, board_, tile.x(), tile.y(), pattern_), "Fill");
}

void EditorWindow::Clear(QPoint tile) {
  EndRun();
  if (auto area = SelectedArea()) {
    editing::Clip discarded;
    Done(editing::CutArea(*document_, board_, *area, discarded), "Clear");
    return;
  }
  Done(editing::Clear(*document_, board_, tile.x(), tile.y()), "Clear");
}

void EditorWindow::Type(QPoint tile, char character) {
  EndRun();
  const std::uint8_t element =
      IsTextElement(pattern_.element) ? pattern_.element : std::uint8_t{kWhiteText};
  const editing::TileContent text{element, static_cast<std::uint8_t>(character), std::nullopt};
  Done(editing::Plot(*document_, board_, tile.x(), tile.y(), text), "Type");
}

// The tile, its creature with it, becomes the pattern.
void EditorWindow::Pick(QPoint tile) {
  if (stamp_ >= 0) ChooseStamp(-1);
  pattern_ = editing::TileAt(*document_, board_, tile.x(), tile.y());
  palette_->ShowChosen(pattern_.element);
  ShowPatternColour();
  UpdateStatus();
}

void EditorWindow::Undo() {
  EndRun();
  const int changed = editing::UndoBoard(*document_);
  if (editing::Undo(*document_)) AfterHistoryStep(changed);
}

void EditorWindow::Redo() {
  EndRun();
  const int changed = editing::RedoBoard(*document_);
  if (editing::Redo(*document_)) AfterHistoryStep(changed);
}

// A step back or forth may have been on another board, which is shown so that no change is
// made out of sight, or removed the one shown.
void EditorWindow::AfterHistoryStep(int changed) {
  board_ = std::clamp(board_, FirstBoard(), LastBoard());
  if (changed != 0) return GoToBoard(changed);
  Changed();
}

std::optional<editing::Area> EditorWindow::SelectedArea() const {
  const auto selection = canvas_->Selection();
  if (!selection) return std::nullopt;
  return editing::Area{selection->x(), selection->y(), selection->width(), selection->height()};
}

void EditorWindow::CopySelection() {
  if (auto area = SelectedArea()) clip_ = editing::CopyArea(*document_, board_, *area);
  UpdateCommands();
}

void EditorWindow::CutSelection() {
  EndRun();
  const auto area = SelectedArea();
  if (!area) return;
  editing::Clip clip;
  if (Done(editing::CutArea(*document_, board_, *area, clip), "Cut")) clip_ = std::move(clip);
  UpdateCommands();
}

void EditorWindow::Paste() {
  EndRun();
  if (!clip_) return;
  const QPoint at = canvas_->Cursor();
  Done(editing::PasteArea(*document_, board_, at.x(), at.y(), *clip_), "Paste");
}

void EditorWindow::MoveSelection() {
  EndRun();
  const auto area = SelectedArea();
  if (!area) return;
  const QPoint to = canvas_->Cursor();
  if (Done(editing::MoveArea(*document_, board_, *area, to.x(), to.y()), "Move"))
    canvas_->SetSelection(QRect(to.x(), to.y(), area->width, area->height)
                              .intersected(QRect(1, 1, kPlayWidth, kPlayHeight)));
}

}  // namespace tessaly
