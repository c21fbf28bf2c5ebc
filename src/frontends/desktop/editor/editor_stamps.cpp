// Stamps: selections kept under a name across runs, plotted as the pattern is.
#include <QDockWidget>
#include <QInputDialog>
#include <cstdlib>

#include "desktop/desktop_settings.h"
#include "desktop/editor/board_canvas.h"
#include "desktop/editor/editor_window.h"
#include "desktop/editor/element_palette.h"
#include "desktop/editor/stamp_panel.h"
#include "editing/clip_text.h"

namespace tessaly {

// A cancelled box gives an empty string, which KeepStamp takes as no name. The list starts with
// the stamps kept by earlier runs, in their stored order, and that order gives the rows that the
// panel's callbacks pass back.
void EditorWindow::BuildStamps() {
  askText = [this](const QString& title, const QString& label) {
    return QInputDialog::getText(this, title, label);
  };
  stampPanel_ = new StampPanel(this);
  stampPanel_->onKeep = [this] { KeepStamp(); };
  stampPanel_->onChosen = [this](int row) { ChooseStamp(row); };
  stampPanel_->onDelete = [this](int row) { DeleteStamp(row); };
  EditorDock(this, "editorStampsDock", "Stamps", stampPanel_, Qt::LeftDockWidgetArea);
  for (KeptStamp& kept : ReadStamps(DesktopSettingsPath(folders_))) {
    Result<editing::Clip> clip = editing::ClipFromText(kept.clip);
    // A stamp whose text cannot be read still gets an entry, with the reason and no clip. It keeps
    // its row and its original text, so the next WriteStamps does not drop it. The text is parsed
    // before `kept` is moved from.
    stampList_.push_back({std::move(kept), std::nullopt, clip ? QString() : clip.reason().c_str()});
    if (clip) stampList_.back().clip = *std::move(clip);
  }
  ShowStamps();
}

// Row n of the panel is stampList_[n], so damaged stamps are listed too; leaving them out would
// make the later rows choose or delete the wrong stamp.
void EditorWindow::ShowStamps() {
  QStringList names;
  for (const Stamp& stamp : stampList_)
    names << (stamp.clip ? QString("%1 (%2 x %3)")
                               .arg(stamp.kept.name)
                               .arg(stamp.clip->width)
                               .arg(stamp.clip->height)
                         : QString("%1 (damaged: %2)").arg(stamp.kept.name, stamp.damage));
  stampPanel_->Show(names, stamp_);
}

void EditorWindow::KeepStamp() {
  const auto area = SelectedArea();
  if (!area) {
    dialogs_->MessageBox("Keep Stamp",
                         "Select the tiles first (Shift and the arrows, or a drag with Shift "
                         "or the selection tool), then keep them as a stamp.");
    return;
  }
  const QString name = askText("Keep Stamp", "The stamp's name:").trimmed();
  if (name.isEmpty()) return;
  editing::Clip clip = editing::CopyArea(*document_, board_, *area);
  // Braced initialisers run from left to right, so ClipText reads the clip before it is moved into
  // the entry. A name already in the list is not refused; it makes a second stamp.
  stampList_.push_back({{name, editing::ClipText(clip)}, std::move(clip), {}});
  std::vector<KeptStamp> kept;
  for (const Stamp& stamp : stampList_) kept.push_back(stamp.kept);
  WriteStamps(kept, DesktopSettingsPath(folders_));
  ChooseStamp(static_cast<int>(stampList_.size()) - 1);
}

// A row out of range or a damaged stamp clears the choice to -1, so that a chosen row has a clip
// for PlotStamp to use.
void EditorWindow::ChooseStamp(int row) {
  if (row < 0 || row >= static_cast<int>(stampList_.size()) ||
      !stampList_[static_cast<std::size_t>(row)].clip) {
    stamp_ = -1;
  } else {
    stamp_ = row;
    // A stamp is plotted with the pencil, as the pattern is.
    canvas_->SetTool(CanvasTool::kPencil);
  }
  ShowStamps();
  UpdateStatus();
  canvas_->setFocus(Qt::OtherFocusReason);
}

void EditorWindow::DeleteStamp(int row) {
  if (row < 0 || row >= static_cast<int>(stampList_.size())) return;
  stampList_.erase(stampList_.begin() + row);
  std::vector<KeptStamp> kept;
  for (const Stamp& stamp : stampList_) kept.push_back(stamp.kept);
  WriteStamps(kept, DesktopSettingsPath(folders_));
  // Rows after the deleted one move up by one, and the choice follows its stamp: with 3 chosen,
  // deleting row 1 leaves 2, and deleting row 3 leaves -1, which the next test does not touch.
  if (stamp_ == row) stamp_ = -1;
  if (stamp_ > row) --stamp_;
  ShowStamps();
  UpdateStatus();
}

// A drag repeats the stamp side by side, a stamp's width or height from the last.
void EditorWindow::PlotStamp(QPoint tile) {
  // Needs a chosen stamp: with stamp_ at -1 this would index outside the list.
  const editing::Clip& clip = *stampList_[static_cast<std::size_t>(stamp_)].clip;
  // A tile is skipped only when it is too near in both directions. For a 4 x 3 stamp last put at
  // (10, 5), (13, 7) is skipped and (14, 5) is plotted.
  if (stroke_ && stampedAt_ && std::abs(tile.x() - stampedAt_->x()) < clip.width &&
      std::abs(tile.y() - stampedAt_->y()) < clip.height)
    return;
  stampedAt_ = stroke_ ? std::optional<QPoint>(tile) : std::nullopt;
  const Status outcome = editing::PasteArea(*document_, board_, tile.x(), tile.y(), clip);
  // A refused paste ends the undo group, the canvas's stroke and its drawing mode before Done
  // reports it.
  if (!outcome) {
    stroke_.reset();
    canvas_->EndStroke();
    canvas_->SetDrawing(false);
  }
  clickChanged_ = Done(outcome, "Stamp");
}

}  // namespace tessaly
