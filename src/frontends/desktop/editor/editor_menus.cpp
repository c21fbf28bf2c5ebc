// The editor's menus: File, Edit, Board, World and Play.
#include <QAction>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>

#include "desktop/editor/board_canvas.h"
#include "desktop/editor/editor_window.h"

namespace tessaly {

namespace {

// What the board's own keys and the mouse do; the menus show their own shortcuts.
constexpr const char* kBoardKeys =
    "Arrows: move the cursor (Shift + arrows select a rectangle)\n"
    "Ctrl + click, or the middle button: move the cursor without drawing\n"
    "Tools (the tool bar): P pencil, R rectangle, Shift + R filled rectangle, L line,\n"
    "    F fill, S selection; a tool stays chosen until another is\n"
    "Space or a click: use the tool; a drag draws as it goes (a shape from press to release)\n"
    "R, Shift + R or L: the cursor is the shape's corner; move, then Space draws, Escape cancels\n"
    "Tab: the pencil draws as the cursor moves, on or off\n"
    "F: fill the area of the same element and colour\n"
    "Delete: clear the tile, or the selection\n"
    "C or a right click: copy the tile, with its creature, into the pattern\n"
    "T: type text onto the board until Escape\n"
    "Enter or a double click: the creature's fields\n"
    "Shift + drag, or a drag with the selection tool: select a rectangle; Escape drops it\n"
    "Ctrl + G: the grid; Ctrl + = and Ctrl + -: zoom; Ctrl + 0: fit; Ctrl + wheel: zoom there\n"
    "Page Up, Page Down: the previous and next board\n"
    "F5: play-test from the cursor; Escape comes back\n"
    "\n"
    "Panels: Creatures lists the board's creatures (choose one to go to it); Stamps keeps a\n"
    "    selection under a name (choose one to plot it as the pattern); Search (Ctrl+F) finds\n"
    "    and replaces in every program and board text; the boards' list reorders by drag\n"
    "Ctrl+H: the history of changes; Ctrl+Shift+M: the world map";

}  // namespace

// Each command made here is kept in actions_ under its name as well as in its menu. UpdateCommands
// asks for commands by these same strings, such as "editorUndo", so a name changed in a menu must
// be changed there too.
QAction* EditorWindow::AddCommand(QMenu* menu, const QString& name, const QString& caption,
                                  const QKeySequence& keys, std::function<void()> command) {
  // The menu is the action's parent and deletes it, so the pointer kept in actions_ is good only
  // as long as the menu lives.
  auto* action = new QAction(caption, menu);
  action->setObjectName(name);
  // An empty sequence, passed as {}, leaves the command without a shortcut.
  action->setShortcut(keys);
  // The board's own keys (arrows, Space, Tab, F, Delete) never reach these.
  action->setShortcutContext(Qt::WindowShortcut);
  menu->addAction(action);
  // Names must be unique: a second command under the same name would take the first one's place in
  // the map, though both would stay in their menus.
  actions_[name] = action;
  // The inner lambda keeps its own copy of the command and drops the checked flag that triggered
  // carries. With the window as context, the connection ends when the window is destroyed.
  connect(action, &QAction::triggered, this, [command] { command(); });
  return action;
}

// The order of these calls is the order of the menus along the bar, with Play and Help last.
void EditorWindow::BuildMenus() {
  BuildFileMenu();
  BuildEditMenu();
  BuildBoardMenu();
  BuildWorldMenu();
  BuildViewMenu();
  QMenu* play = menuBar()->addMenu("Play");
  play->setObjectName("editorPlay");
  // The commands capture the window, not its state, so the cursor is wherever it stands when the
  // command is chosen.
  AddCommand(play, "editorPlayTest", "Play-Test From the Cursor", Qt::Key_F5,
             [this] { StartPlayTest(); });
  QMenu* help = menuBar()->addMenu("Help");
  help->setObjectName("editorHelp");
  AddCommand(help, "editorKeys", "Keys on the Board", QKeySequence::HelpContents,
             [this] { dialogs_->MessageBox("Keys on the Board", kBoardKeys); });
}

void EditorWindow::BuildFileMenu() {
  QMenu* file = menuBar()->addMenu("File");
  file->setObjectName("editorFile");
  AddCommand(file, "editorNew", "New", QKeySequence::New, [this] { NewWorld(); });
  // The file is picked before OpenPath asks about unsaved changes, so leaving the file dialog with
  // an empty path changes nothing and asks nothing.
  AddCommand(file, "editorOpen", "Open...", QKeySequence::Open, [this] {
    const std::string path =
        dialogs_->OpenFile("Open World", "Worlds and World Sources|*.qor *.toml");
    if (!path.empty()) OpenPath(path);
  });
  file->addSeparator();
  // A world that has no path yet goes on from Save() to SaveAs(false), so this works for a new
  // world too.
  AddCommand(file, "editorSave", "Save", QKeySequence::Save, [this] { Save(); });
  AddCommand(file, "editorSaveAs", "Save As...", QKeySequence::SaveAs, [this] { SaveAs(false); });
  // The flag picks the .toml filter over the world file's. Once the save succeeds path_ stays on
  // the new file, so a later plain Save writes the source again.
  AddCommand(file, "editorSaveSource", "Save As Source...", {}, [this] { SaveAs(true); });
  file->addSeparator();
  AddCommand(file, "editorClose", "Close", QKeySequence::Close, [this] { close(); });
}

// The captions of Undo and Redo are only their first ones: UpdateCommands adds the step's label to
// them, and enables Cut, Copy, Move and Paste by whether there is a selection or a clip.
void EditorWindow::BuildEditMenu() {
  QMenu* edit = menuBar()->addMenu("Edit");
  edit->setObjectName("editorEdit");
  AddCommand(edit, "editorUndo", "Undo", QKeySequence::Undo, [this] { Undo(); });
  QAction* redo = AddCommand(edit, "editorRedo", "Redo", QKeySequence::Redo, [this] { Redo(); });
  // This replaces the shortcut AddCommand has just set, so that both Ctrl+Y and Ctrl+Shift+Z redo,
  // whichever one the platform's standard key would have been. The first in the list is the one
  // the menu shows.
  redo->setShortcuts(
      {QKeySequence(Qt::CTRL | Qt::Key_Y), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)});
  AddCommand(edit, "editorHistory", "History...", QKeySequence(Qt::CTRL | Qt::Key_H),
             [this] { ShowHistory(); });
  edit->addSeparator();
  AddCommand(edit, "editorCut", "Cut", QKeySequence::Cut, [this] { CutSelection(); });
  AddCommand(edit, "editorCopy", "Copy", QKeySequence::Copy, [this] { CopySelection(); });
  // The clip is the window's own clip_, not the system clipboard; Adopt() empties it when another
  // world is taken up.
  AddCommand(edit, "editorPaste", "Paste at the Cursor", QKeySequence::Paste, [this] { Paste(); });
  AddCommand(edit, "editorKeepStamp", "Keep Selection as a Stamp...", {}, [this] { KeepStamp(); });
  AddCommand(edit, "editorMove", "Move Selection to the Cursor", QKeySequence(Qt::CTRL | Qt::Key_M),
             [this] { MoveSelection(); });
  edit->addSeparator();
  AddCommand(edit, "editorFind", "Find and Replace...", QKeySequence::Find,
             [this] { StartSearch(); });
  edit->addSeparator();
  // The key stands in the caption and not as a shortcut, because the board handles it itself. A
  // bare C valid across the window would compete with letters typed onto the board or into a
  // panel.
  AddCommand(edit, "editorPick", "Copy Tile into the Pattern (C)", {},
             [this] { Pick(canvas_->Cursor()); });
  // On a tile without a creature Edit() only puts a message in the status line, so the command
  // needs no enabling or disabling.
  AddCommand(edit, "editorFields", "Creature Fields... (Enter)", {},
             [this] { Edit(canvas_->Cursor()); });
}

// The lambdas read board_ when the command is chosen, not when the menu is built, so they act on
// the board then shown.
void EditorWindow::BuildBoardMenu() {
  QMenu* board = menuBar()->addMenu("Board");
  board->setObjectName("editorBoard");
  AddCommand(board, "editorBoardAdd", "Add Board", {}, [this] { AddBoard(); });
  AddCommand(board, "editorBoardCopy", "Copy Board", {}, [this] { CopyBoard(board_); });
  AddCommand(board, "editorBoardDelete", "Delete Board", {}, [this] { DeleteBoard(board_); });
  // On board 3 this asks for a move from 3 to 2, and the command below for one from 3 to 4. The
  // neighbour's number is passed on without a check here.
  AddCommand(board, "editorBoardUp", "Move Board Earlier", {},
             [this] { MoveBoard(board_, board_ - 1); });
  AddCommand(board, "editorBoardDown", "Move Board Later", {},
             [this] { MoveBoard(board_, board_ + 1); });
  board->addSeparator();
  AddCommand(board, "editorWorldMap", "World Map...",
             QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_M), [this] { ShowWorldMap(); });
  AddCommand(board, "editorBoardInfo", "Board Information...", QKeySequence(Qt::CTRL | Qt::Key_I),
             [this] { EditBoardInfo(board_); });
  // Page Up and Page Down are true window shortcuts, unlike the arrows, so they also turn boards
  // while the focus is outside the canvas, unless the focused widget takes the key for itself.
  AddCommand(board, "editorBoardPrevious", "Previous Board", QKeySequence(Qt::Key_PageUp),
             [this] { GoToBoard(board_ - 1); });
  AddCommand(board, "editorBoardNext", "Next Board", QKeySequence(Qt::Key_PageDown),
             [this] { GoToBoard(board_ + 1); });
}

void EditorWindow::BuildWorldMenu() {
  QMenu* world = menuBar()->addMenu("World");
  world->setObjectName("editorWorld");
  AddCommand(world, "editorWorldInfo", "World Information...", {}, [this] { EditWorldInfo(); });
  AddCommand(world, "editorCheck", "Check World", QKeySequence(Qt::CTRL | Qt::Key_K),
             [this] { CheckWorld(); });
}

}  // namespace tessaly
