#include "shell/editor/editor_window.h"
#include "editing/element_defaults.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QDockWidget>
#include <QFileInfo>
#include <QLabel>
#include <QMessageBox>
#include <QScreen>
#include <QStackedWidget>
#include <QStatusBar>
#include <QVBoxLayout>
#include <filesystem>

#include "format/catalogue.h"
#include "shell/editor/board_canvas.h"
#include "shell/editor/board_list.h"
#include "shell/editor/colour_picker.h"
#include "shell/editor/element_palette.h"
#include "shell/editor/findings_list.h"
#include "shell/editor/play_test_view.h"
#include "shell/editor/world_files.h"
#include "shell/qt_dialogs.h"
#include "state/game.h"
#include "state/keyboard.h"

namespace tessaly {

namespace {

EditorWindow::Unsaved AskWithABox(QWidget* parent, const QString& world) {
  const auto answer = QMessageBox::question(
      parent, "Editor", QString("%1 has changes that are not saved. Save them first?").arg(world),
      QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, QMessageBox::Save);
  if (answer == QMessageBox::Save) return EditorWindow::Unsaved::Save;
  if (answer == QMessageBox::Discard) return EditorWindow::Unsaved::Discard;
  return EditorWindow::Unsaved::Cancel;
}

QDockWidget* Dock(QMainWindow* window, const QString& name, const QString& title, QWidget* content,
                  Qt::DockWidgetArea area) {
  auto* dock = new QDockWidget(title, window);
  dock->setObjectName(name);
  dock->setWidget(content);
  dock->setFeatures(QDockWidget::DockWidgetMovable | QDockWidget::DockWidgetFloatable);
  window->addDockWidget(area, dock);
  return dock;
}

}  // namespace

EditorWindow::EditorWindow(Folders& folders, ModuleMusic& music, Dialogs* dialogs, QWidget* parent)
    : QMainWindow(parent), folders_(folders), music_(music), dialogs_(dialogs) {
  setObjectName("editorWindow");
  setAttribute(Qt::WA_DeleteOnClose, false);
  if (!dialogs_) {
    ownDialogs_ = std::make_unique<QtDialogs>(this);
    dialogs_ = ownDialogs_.get();
  }
  askUnsaved = [this](const QString& world) { return AskWithABox(this, world); };
  BuildPages();
  BuildMenus();
  // Room for the board at its own size and the panels beside it, within the screen.
  resize(QSize(1100, 780).boundedTo(screen()->availableGeometry().size()));
  Adopt(editing::WorldDocument::NewWorld(), "");
}

EditorWindow::~EditorWindow() = default;

void EditorWindow::BuildPages() {
  pages_ = new QStackedWidget(this);
  canvas_ = new BoardCanvas(pages_);
  canvas_->setObjectName("editorCanvas");
  playTest_ = new PlayTestView(folders_, music_, pages_);
  pages_->addWidget(canvas_);
  pages_->addWidget(playTest_);
  setCentralWidget(pages_);
  status_ = new QLabel(this);
  status_->setObjectName("editorStatus");
  statusBar()->addWidget(status_, 1);

  canvas_->onPlot = [this](QPoint t) { Plot(t); };
  canvas_->onFill = [this](QPoint t) { Fill(t); };
  canvas_->onClear = [this](QPoint t) { Clear(t); };
  canvas_->onPick = [this](QPoint t) { Pick(t); };
  canvas_->onEdit = [this](QPoint t) { Edit(t); };
  canvas_->onTakeBackClick = [this] {
    if (clickChanged_) Undo();
    clickChanged_ = false;
  };
  canvas_->onStrokeStarts = [this] {
    stroke_ = std::make_unique<editing::StepGroup>(*document_, "Draw");
  };
  canvas_->onStrokeEnds = [this] {
    stroke_.reset();
    UpdateCommands();
  };
  canvas_->onType = [this](QPoint t, char c) { Type(t, c); };
  canvas_->onCursorMoved = [this] { UpdateStatus(); };
  // A drawing run is one step, as a stroke of the mouse is.
  canvas_->onDrawingChanged = [this] {
    if (canvas_->Drawing() && !stroke_)
      stroke_ = std::make_unique<editing::StepGroup>(*document_, "Draw");
    else if (!canvas_->Drawing())
      stroke_.reset();
    UpdateStatus();
  };
  playTest_->onFinished = [this] { EndPlayTest(); };

  palette_ = new ElementPalette(this);
  palette_->onChosen = [this](std::uint8_t e) { ChooseElement(e); };
  Dock(this, "editorPaletteDock", "Elements", palette_, Qt::LeftDockWidgetArea);
  Dock(this, "editorSideDock", "Colour and boards", BuildSidePanel(), Qt::RightDockWidgetArea);
  findings_ = new FindingsList(this);
  findings_->onCheck = [this] { CheckWorld(); };
  findings_->onChosen = [this](const Finding& f) {
    GoToFinding(f);
    canvas_->setFocus(Qt::OtherFocusReason);
  };
  QDockWidget* found =
      Dock(this, "editorFindingsDock", "Findings", findings_, Qt::BottomDockWidgetArea);
  // A few lines of findings; the board keeps the room.
  resizeDocks({found}, {110}, Qt::Vertical);
}

QWidget* EditorWindow::BuildSidePanel() {
  auto* panel = new QWidget(this);
  panel->setMaximumWidth(230);
  auto* layout = new QVBoxLayout(panel);
  colours_ = new ColourPicker(panel);
  colours_->onPicked = [this](std::uint8_t c) { ChooseColour(c); };
  layout->addWidget(colours_);
  boardList_ = new BoardList(panel);
  // Chosen from a list, a board or a finding is drawn on next: the keys go to the board.
  boardList_->onGoTo = [this](int row) {
    GoToBoard(row + 1);
    canvas_->setFocus(Qt::OtherFocusReason);
  };
  boardList_->onAdd = [this] { AddBoard(); };
  boardList_->onCopy = [this](int row) { CopyBoard(row + 1); };
  boardList_->onDelete = [this](int row) { DeleteBoard(row + 1); };
  boardList_->onMove = [this](int from, int to) { MoveBoard(from + 1, to + 1); };
  boardList_->onInformation = [this](int row) { EditBoardInfo(row + 1); };
  layout->addWidget(new QLabel("Boards", panel));
  layout->addWidget(boardList_, 1);
  return panel;
}

QAction* EditorWindow::action(const QString& name) const {
  const auto found = actions_.find(name);
  return found == actions_.end() ? nullptr : found->second;
}

bool EditorWindow::PlayTesting() const {
  return pages_->currentWidget() == playTest_;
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

bool EditorWindow::OpenPath(const std::string& path) {
  if (!MayDiscard()) return false;
  std::string error;
  auto bytes = ReadWorldForEditing(path, error);
  std::unique_ptr<editing::WorldDocument> document;
  if (bytes) document = editing::WorldDocument::FromWorldBytes(std::move(*bytes), path, error);
  if (!document) {
    dialogs_->MessageBox("File Error", error);
    return false;
  }
  // A source folder is built from many files; the world is saved to a file of its own.
  Adopt(std::move(document), std::filesystem::is_directory(path) ? std::string() : path);
  return true;
}

bool EditorWindow::OpenBytes(std::vector<std::uint8_t> bytes, const std::string& name,
                             const std::string& path) {
  if (!MayDiscard()) return false;
  std::string error;
  auto document = editing::WorldDocument::FromWorldBytes(std::move(bytes), name, error);
  if (!document) {
    dialogs_->MessageBox("File Error", error);
    return false;
  }
  Adopt(std::move(document), path);
  name_ = QFileInfo(QString::fromStdString(name)).fileName().toStdString();
  UpdateTitle();
  return true;
}

bool EditorWindow::Save() {
  EndRun();
  if (path_.empty()) return SaveAs(false);
  std::string reason;
  const auto bytes = document_->WorldBytes(reason);
  if (!bytes) {
    dialogs_->MessageBox("Save", "The world cannot be saved: " + reason);
    return false;
  }
  if (auto failed = WriteWorldFromEditor(path_, *bytes, folders_)) {
    dialogs_->MessageBox("File Error", "Cannot save the world to \"" + path_ + "\": " + *failed);
    return false;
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
  path_ = path;
  name_ =
      path.empty() ? "Untitled" : QFileInfo(QString::fromStdString(path)).fileName().toStdString();
  clip_.reset();
  findings_->Reset();
  board_ = 0;
  GoToBoard(document_->BoardCount() > 1 ? 2 : 1);
  // The pattern starts as a solid wall.
  ChooseElement(kSolid);
}

void EditorWindow::changeEvent(QEvent* event) {
  if (event->type() == QEvent::ActivationChange && playTest_->game())
    SetForeground(*playTest_->game(), QApplication::activeWindow() == this);
  QMainWindow::changeEvent(event);
}

void EditorWindow::closeEvent(QCloseEvent* event) {
  if (PlayTesting()) EndPlayTest();
  if (!MayDiscard()) {
    event->ignore();
    return;
  }
  event->accept();
  if (onClosed) onClosed();
}

}  // namespace tessaly
