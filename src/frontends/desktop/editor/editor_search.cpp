// Search and replace across the world's programs and board texts.
#include <QAction>
#include <QDockWidget>
#include <QMenu>
#include <QMenuBar>

#include "desktop/cp437_text.h"
#include "desktop/editor/board_canvas.h"
#include "desktop/editor/editor_window.h"
#include "desktop/editor/search_panel.h"
#include "editing/text_search.h"

namespace tessaly {

// The panel reaches the document only through these callbacks, and the window in turn reads the
// query, the replacement and the matches from the panel.
void EditorWindow::BuildSearch() {
  search_ = new SearchPanel(this);
  search_->onFind = [this] { Search(); };
  search_->onOpen = [this](const editing::TextMatch& match) { OpenMatch(match); };
  search_->onReplaceOne = [this](const editing::TextMatch& match) { ReplaceOne(match); };
  search_->onReplaceAll = [this] { ReplaceAll(); };
  searchDock_ = EditorDock(this, "editorSearchDock", "Search", search_, Qt::BottomDockWidgetArea);
}

void EditorWindow::StartSearch() {
  // show() alone could leave the dock hidden behind others tabbed with it; raise() brings it to
  // the front before it takes the focus.
  searchDock_->show();
  searchDock_->raise();
  search_->Focus();
}

void EditorWindow::Search() {
  search_->Show(editing::FindText(*document_, search_->Query()));
}

// A program opens on the match's line; a board text puts the cursor on it.
void EditorWindow::OpenMatch(const editing::TextMatch& match) {
  // The board must change first: EditProgram looks the slot up on board_, not on the match's
  // board.
  GoToBoard(match.board);
  // Slot 0 marks a match in board text, where column and line serve as tile coordinates.
  if (match.slot == 0) {
    canvas_->SetCursor(QPoint(match.column, match.line));
    canvas_->setFocus(Qt::OtherFocusReason);
    return;
  }
  const Creature& c = document_->game().creature(match.board, match.slot);
  canvas_->SetCursor(QPoint(c.Xloc, c.Yloc));
  EditProgram(match.slot, match.line);
}

// True when no name that other programs send to would change, or when the user agrees to the
// renaming.
bool EditorWindow::MayRename(const std::vector<editing::TextMatch>& changed) {
  const std::vector<std::string> names =
      editing::SentNamesChanged(*document_, search_->Query(), search_->Replacement(), changed);
  if (names.empty()) return true;
  QStringList named;
  for (const std::string& name : names) named << Cp437Text(name);
  return confirm("Replace",
                 QString("This renames %1, which other programs send messages to; they would "
                         "no longer reach it. Replace anyway?")
                     .arg(named.join(", ")),
                 "Replace");
}

void EditorWindow::ReplaceOne(const editing::TextMatch& match) {
  EndRun();
  if (!MayRename({match})) return;
  Done(editing::ReplaceMatch(*document_, match, search_->Query(), search_->Replacement()),
       "Replace");
  // Done() refreshes the window only on success; this call covers a refusal too.
  Changed();
  // A replacement can shift later matches, so the list is found afresh.
  Search();
}

void EditorWindow::ReplaceAll() {
  EndRun();
  // With no matches listed, nothing is asked or replaced.
  if (search_->Matches().empty() || !MayRename(search_->Matches())) return;
  // What was replaced before a board past its limit stays, as one step.
  Done(editing::ReplaceAll(*document_, search_->Query(), search_->Replacement()), "Replace All");
  // Needed after a refusal as well, as the replacements already made must be shown.
  Changed();
  Search();
}

}  // namespace tessaly
