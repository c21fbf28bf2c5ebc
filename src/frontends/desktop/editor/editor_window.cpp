/*
 * Puts the editor's main window together and ties its widgets to the window's own methods. The
 * widgets report through callbacks that hold `this`, and the window acts on the one document, the
 * board shown and the open undo group, which these callbacks share. The board and the play-test
 * are two pages of one stack, with the panels docked around them. The constructor's order matters:
 * the widgets come first, then the menus and tools that use them, then the kept view, and the
 * first world last. Closing runs the other way, ending a play-test and asking about changes before
 * the owner is told.
 */
#include "desktop/editor/editor_window.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QDockWidget>
#include <QLabel>
#include <QScreen>
#include <QStackedWidget>
#include <QStatusBar>
#include <QTimer>
#include <QVBoxLayout>

#include "desktop/desktop_settings.h"
#include "desktop/editor/board_canvas.h"
#include "desktop/editor/board_list.h"
#include "desktop/editor/board_scroll.h"
#include "desktop/editor/colour_picker.h"
#include "desktop/editor/creature_list_panel.h"
#include "desktop/editor/element_palette.h"
#include "desktop/editor/findings_list.h"
#include "desktop/editor/key_colour_row.h"
#include "desktop/editor/play_test_view.h"
#include "desktop/qt_dialogs.h"
#include "state/game.h"
#include "state/keyboard.h"

namespace tessaly {

// The object name is what Qt's saveState and restoreState know a dock by, so it must be unique in
// the window. setFeatures replaces the default set, and leaving out the closable flag is what
// takes away the close button.
QDockWidget* EditorDock(QMainWindow* window, const QString& name, const QString& title,
                        QWidget* content, Qt::DockWidgetArea area) {
  auto* dock = new QDockWidget(title, window);
  dock->setObjectName(name);
  dock->setWidget(content);
  dock->setFeatures(QDockWidget::DockWidgetMovable | QDockWidget::DockWidgetFloatable);
  window->addDockWidget(area, dock);
  return dock;
}

namespace {
// As the program editor's: long enough not to check between the tiles of a stroke.
constexpr int kFindingsPause = 400;
constexpr int kPicturesPause = 250;
}  // namespace

EditorWindow::EditorWindow(Folders& folders, ModuleMusic& music, Dialogs* dialogs, QWidget* parent)
    : QMainWindow(parent), folders_(folders), music_(music), dialogs_(dialogs) {
  setObjectName("editorWindow");
  // Closing only hides the window, so the object and its document stay valid for onClosed and
  // until the owner destroys it.
  setAttribute(Qt::WA_DeleteOnClose, false);
  // Dialogs passed in are borrowed and must outlive their use here; ownDialogs_ holds only the
  // ones made here. The rest of the window goes through dialogs_ in both cases.
  if (!dialogs_) {
    ownDialogs_ = std::make_unique<QtDialogs>(this);
    dialogs_ = ownDialogs_.get();
  }
  askUnsaved = [this](const QString& world) { return AskWithABox(world); };
  confirm = [this](const QString& title, const QString& text, const QString& yes) {
    return ConfirmWithABox(title, text, yes);
  };
  // The toolbar reads canvas_, so the pages come first, and action("editorGrid") below is null
  // until the menus have been built.
  BuildPages();
  BuildMenus();
  BuildToolBar();
  // Set straight on the canvas, not through SetGrid and SetZoom, which would write the settings
  // back while they are being read in.
  view_ = ReadEditorView(DesktopSettingsPath(folders_));
  canvas_->SetGrid(view_.grid);
  canvas_->SetZoom(view_.zoom);
  action("editorGrid")->setChecked(view_.grid);
  // Room for the board at its own size and the panels beside it, within the screen.
  resize(QSize(1100, 780).boundedTo(screen()->availableGeometry().size()));
  // document_ is null until this call, so nothing before it may set off a callback that uses the
  // world. The empty path marks a world with no file yet.
  Adopt(editing::WorldDocument::NewWorld(), "");
}

// Members go in reverse order of declaration, so an open stroke_ is destroyed before the document_
// it was made on. Keep them declared in that order.
EditorWindow::~EditorWindow() = default;

// The raw pointers made here are owned by their Qt parents, not by the window's members.
void EditorWindow::BuildPages() {
  pages_ = new QStackedWidget(this);
  canvas_ = new BoardCanvas(pages_);
  canvas_->setObjectName("editorCanvas");
  scroll_ = new BoardScroll(canvas_, pages_);
  playTest_ = new PlayTestView(folders_, music_, pages_);
  pages_->addWidget(scroll_);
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
  // Undoes only when the last click changed something, then clears the flag, so that a second call
  // cannot take back an earlier step.
  canvas_->onTakeBackClick = [this] {
    if (clickChanged_) Undo();
    clickChanged_ = false;
  };
  // Forgetting the last stamp lets the new stroke's first one be plotted even beside the previous
  // stroke's. While the group lives, the changes made join into one undo step.
  canvas_->onStrokeStarts = [this] {
    stampedAt_.reset();
    stroke_ = std::make_unique<editing::StepGroup>(*document_, "Draw");
  };
  canvas_->onStrokeEnds = [this] {
    stroke_.reset();
    UpdateCommands();
  };
  canvas_->onType = [this](QPoint t, char c) { Type(t, c); };
  canvas_->onShape = [this](CanvasTool tool, QPoint from, QPoint to) { Shape(tool, from, to); };
  canvas_->onToolChanged = [this] { ShowTool(); };
  canvas_->onZoomWheel = [this](int steps, QPoint at) { ZoomBy(steps, at); };
  canvas_->onCursorMoved = [this] { UpdateStatus(); };
  // A drawing run is one step, as a stroke of the mouse is.
  canvas_->onDrawingChanged = [this] {
    // A group already open is kept, so turning drawing on during a stroke does not split it.
    // Turning drawing off closes the group, whichever of the two opened it.
    if (canvas_->Drawing() && !stroke_)
      stroke_ = std::make_unique<editing::StepGroup>(*document_, "Draw");
    else if (!canvas_->Drawing())
      stroke_.reset();
    UpdateStatus();
  };
  playTest_->onFinished = [this] { EndPlayTest(); };

  palette_ = new ElementPalette(this);
  palette_->onChosen = [this](std::uint8_t e) { ChooseElement(e); };
  EditorDock(this, "editorPaletteDock", "Elements", palette_, Qt::LeftDockWidgetArea);
  EditorDock(this, "editorSideDock", "Colour and boards", BuildSidePanel(),
             Qt::RightDockWidgetArea);
  findings_ = new FindingsList(this);
  findings_->onCheck = [this] { CheckWorld(); };
  findingsPause_ = new QTimer(this);
  // Single-shot, so one start gives one check, and starting it again before it fires begins the
  // wait anew.
  findingsPause_->setSingleShot(true);
  findingsPause_->setInterval(kFindingsPause);
  connect(findingsPause_, &QTimer::timeout, this, [this] { CheckWorld(); });
  picturesPause_ = new QTimer(this);
  picturesPause_->setSingleShot(true);
  picturesPause_->setInterval(kPicturesPause);
  connect(picturesPause_, &QTimer::timeout, this, [this] { RefreshPictures(); });
  findings_->onChosen = [this](const Finding& f) {
    GoToFinding(f);
    canvas_->setFocus(Qt::OtherFocusReason);
  };
  creatures_ = new CreatureListPanel(this);
  creatures_->onChosen = [this](const editing::CreatureRow& row) {
    canvas_->SetCursor(QPoint(row.x, row.y));
  };
  creatures_->onEdit = [this](const editing::CreatureRow& row) { Edit(QPoint(row.x, row.y)); };
  EditorDock(this, "editorCreaturesDock", "Creatures", creatures_, Qt::RightDockWidgetArea);
  BuildSearch();
  BuildStamps();
  QDockWidget* found =
      EditorDock(this, "editorFindingsDock", "Findings", findings_, Qt::BottomDockWidgetArea);
  // searchDock_ must be set by now, which is why BuildSearch runs above. Tabbed docks share one
  // place, and raise() puts the findings in front.
  tabifyDockWidget(found, searchDock_);
  found->raise();
  // A few lines of findings; the board keeps the room.
  resizeDocks({found, searchDock_}, {110, 110}, Qt::Vertical);
}

QWidget* EditorWindow::BuildSidePanel() {
  auto* panel = new QWidget(this);
  panel->setMaximumWidth(230);
  auto* layout = new QVBoxLayout(panel);
  colours_ = new ColourPicker(panel);
  colours_->onPicked = [this](std::uint8_t c) { ChooseColour(c); };
  layout->addWidget(colours_);
  keyColours_ = new KeyColourRow(panel);
  keyColours_->onChosen = [this](int key) { ChooseKeyColour(key); };
  keyColours_->hide();
  layout->addWidget(keyColours_);
  boardList_ = new BoardList(panel);
  // Chosen from a list, a board or a finding is drawn on next: the keys go to the board.
  boardList_->onGoTo = [this](int row) {
    // Rows count from 0 and the boards here from 1, so row 0 is board 1. Each callback below that
    // passes a row on adds the same 1, and a move adds it to both ends.
    GoToBoard(row + 1);
    canvas_->setFocus(Qt::OtherFocusReason);
  };
  boardList_->onAdd = [this] { AddBoard(); };
  boardList_->onCopy = [this](int row) { CopyBoard(row + 1); };
  boardList_->onDelete = [this](int row) { DeleteBoard(row + 1); };
  boardList_->onMove = [this](int from, int to) { MoveBoard(from + 1, to + 1); };
  boardList_->onInformation = [this](int row) { EditBoardInfo(row + 1); };
  boardList_->onDropped = [this] { ShowBoards(); };
  layout->addWidget(new QLabel("Boards", panel));
  layout->addWidget(boardList_, 1);
  return panel;
}

// Null for an unknown name. Callers such as the constructor use the result unchecked, so a renamed
// action must be renamed there too.
QAction* EditorWindow::action(const QString& name) const {
  const auto found = actions_.find(name);
  return found == actions_.end() ? nullptr : found->second;
}

bool EditorWindow::PlayTesting() const {
  return pages_->currentWidget() == playTest_;
}

void EditorWindow::changeEvent(QEvent* event) {
  // Qt sends this event both on gaining and on losing activation, so the active window is compared
  // to tell which. Another window of the program in front, such as a dialog, counts as not in
  // front here.
  if (event->type() == QEvent::ActivationChange && playTest_->game())
    SetForeground(*playTest_->game(), QApplication::activeWindow() == this);
  QMainWindow::changeEvent(event);
}

void EditorWindow::closeEvent(QCloseEvent* event) {
  // The play-test ends before the question is asked, and stays ended if the author then cancels.
  // An ignored event keeps the window open, and onClosed is not called.
  if (PlayTesting()) EndPlayTest();
  if (!MayDiscard()) {
    event->ignore();
    return;
  }
  event->accept();
  if (onClosed) onClosed();
}

}  // namespace tessaly
