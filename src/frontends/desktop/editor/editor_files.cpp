// The world the editor holds: new, opened from a world file or source, saved, and asked
// about before unsaved changes are lost.
#include <QFileInfo>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <filesystem>

#include "desktop/editor/board_canvas.h"
#include "desktop/editor/editor_window.h"
#include "desktop/editor/findings_list.h"
#include "desktop/editor/world_files.h"
#include "editing/world_losses.h"
#include "format/catalogue.h"

namespace tessaly {

// A box with the three answers, Save first.
EditorWindow::Unsaved EditorWindow::AskWithABox(const QString& world) {
  const auto answer = QMessageBox::question(
      this, "Editor", QString("%1 has changes that are not saved. Save them first?").arg(world),
      QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, QMessageBox::Save);
  if (answer == QMessageBox::Save) return Unsaved::Save;
  if (answer == QMessageBox::Discard) return Unsaved::Discard;
  return Unsaved::Cancel;
}

// Cancel is the default: going ahead must be chosen.
bool EditorWindow::ConfirmWithABox(const QString& title, const QString& text, const QString& yes) {
  QMessageBox box(QMessageBox::Warning, title, text, QMessageBox::Cancel, this);
  QPushButton* goAhead = box.addButton(yes, QMessageBox::AcceptRole);
  box.setDefaultButton(QMessageBox::Cancel);
  box.exec();
  return box.clickedButton() == goAhead;
}

bool EditorWindow::MayDiscard() {
  if (!document_ || !document_->Modified()) return true;
  switch (askUnsaved(QString::fromStdString(name_))) {
    case Unsaved::Save:
      return Save();
    case Unsaved::Discard:
      return true;
    case Unsaved::Cancel:
      return false;
  }
  return false;
}

bool EditorWindow::NewWorld() {
  if (!MayDiscard()) return false;
  Adopt(editing::WorldDocument::NewWorld(), "");
  return true;
}

// A damaged file opens with the boards that can be read: the author hears what the rest is
// before choosing to, since a save then makes the loss permanent.
bool EditorWindow::MayOpenDespiteLosses(const std::vector<std::uint8_t>& bytes,
                                        const std::string& name) {
  const std::vector<std::string> losses = editing::LossesOf(bytes);
  if (losses.empty()) return true;
  QString text = QString("\"%1\" is damaged; only what can be read of it would open:\n")
                     .arg(QString::fromStdString(name));
  for (const std::string& loss : losses) text += "    " + QString::fromStdString(loss) + "\n";
  text += "\nSaving it afterwards would lose the rest for good. Open it anyway?";
  return confirm("Open World", text, "Open Anyway");
}

bool EditorWindow::OpenPath(const std::string& path) {
  if (!MayDiscard()) return false;
  auto bytes = ReadWorldForEditing(path);
  if (!bytes) {
    dialogs_->MessageBox("File Error", bytes.reason());
    return false;
  }
  if (!MayOpenDespiteLosses(*bytes, path)) return false;
  auto opened = editing::WorldDocument::FromWorldBytes(*std::move(bytes), path);
  if (!opened) {
    dialogs_->MessageBox("File Error", opened.reason());
    return false;
  }
  std::unique_ptr<editing::WorldDocument> document = *std::move(opened);
  Adopt(std::move(document), path);
  if (IsWorldSourcePath(path) || IsSourceFolder(path)) WatchOpenedSource(path);
  // A source folder saves back into its files, named by the folder.
  if (IsSourceFolder(path)) {
    const std::filesystem::path source(path);
    const auto folder = std::filesystem::is_directory(source) ? source : source.parent_path();
    name_ = folder.filename().string() + " (source folder)";
    UpdateTitle();
  }
  return true;
}

bool EditorWindow::OpenBytes(std::vector<std::uint8_t> bytes, const std::string& name,
                             const std::string& path) {
  if (!MayDiscard()) return false;
  if (!MayOpenDespiteLosses(bytes, name)) return false;
  auto document = editing::WorldDocument::FromWorldBytes(std::move(bytes), name);
  if (!document) {
    dialogs_->MessageBox("File Error", document.reason());
    return false;
  }
  Adopt(*std::move(document), path);
  name_ = QFileInfo(QString::fromStdString(name)).fileName().toStdString();
  UpdateTitle();
  return true;
}

bool EditorWindow::Save() {
  EndRun();
  if (path_.empty()) return SaveAs(false);
  const auto bytes = document_->WorldBytes();
  if (!bytes) {
    dialogs_->MessageBox("Save", "The world cannot be saved: " + bytes.reason());
    return false;
  }
  if (const Status written = WriteWorldFromEditor(path_, *bytes, folders_); !written) {
    // The world is still whole here: another file (or another disk) may take it.
    const QString text =
        QString("Cannot save the world to \"%1\": %2.\n\nSave it under another name?")
            .arg(QString::fromStdString(path_), QString::fromStdString(written.reason()));
    return confirm("Save", text, "Save As...") && SaveAs(IsWorldSourcePath(path_));
  }
  document_->MarkSaved();
  UpdateTitle();
  return true;
}

bool EditorWindow::SaveAs(bool source) {
  const std::string path =
      source ? dialogs_->SaveFile("Save World Source", "World Sources (*.toml)|*.toml")
             : dialogs_->SaveFile("Save World", "World Files (*.QOR)|*.qor");
  if (path.empty()) return false;
  const std::string before = path_;
  path_ = path;
  if (Save()) {
    name_ = QFileInfo(QString::fromStdString(path)).fileName().toStdString();
    UpdateTitle();
    // The findings name the file the world is now saved as.
    checkedAt_ = -1;
    findingsPause_->start();
    return true;
  }
  path_ = before;
  return false;
}

void EditorWindow::Adopt(std::unique_ptr<editing::WorldDocument> document,
                         const std::string& path) {
  if (PlayTesting()) EndPlayTest();
  EndRun();
  document_ = std::move(document);
  WatchOpenedSource("");
  path_ = path;
  name_ =
      path.empty() ? "Untitled" : QFileInfo(QString::fromStdString(path)).fileName().toStdString();
  clip_.reset();
  unsavedPlaces_.clear();
  findings_->Reset();
  checkedAt_ = -1;
  board_ = 0;
  GoToBoard(document_->BoardCount() > 1 ? 2 : 1);
  // The pattern starts as a solid wall.
  ChooseElement(kSolid);
}

}  // namespace tessaly
