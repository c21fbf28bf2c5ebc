// The editor's boards, the world's check and play-testing.
#include <QDockWidget>
#include <QMenuBar>
#include <QStackedWidget>
#include <QTimer>

#include "checker/finding_text.h"
#include "desktop/cp437_text.h"
#include "desktop/desktop_settings.h"
#include "desktop/editor/board_canvas.h"
#include "desktop/editor/board_list.h"
#include "desktop/editor/board_scroll.h"
#include "desktop/editor/editor_window.h"
#include "desktop/editor/findings_list.h"
#include "desktop/editor/play_test_view.h"
#include "desktop/editor/world_map_dialog.h"
#include "editing/board_editing.h"
#include "editing/document_checks.h"
#include "editing/play_test.h"
#include "editing/ways_in.h"
#include "state/game.h"

namespace tessaly {

// Boards run from FirstBoard to LastBoard inclusive, and the loops and range checks below use
// these two.
int EditorWindow::FirstBoard() const {
  return 1;
}

int EditorWindow::LastBoard() const {
  return document_->BoardCount();
}

// A number out of range is ignored. Asking for the board already shown keeps the selection and the
// cursor but still runs Changed, so callers that have just altered the document can rely on it.
void EditorWindow::GoToBoard(int board) {
  if (board < FirstBoard() || board > LastBoard()) return;
  const bool other = board != board_;
  if (other) EndRun();
  board_ = board;
  if (other) {
    canvas_->SetSelection(std::nullopt);
    // The cursor starts on the creature in slot 1, or at (1, 1) when that creature lies outside
    // the play area.
    const Creature& player = document_->game().creature(board_, 1);
    canvas_->SetCursor(InPlayArea(player.Xloc, player.Yloc) ? QPoint(player.Xloc, player.Yloc)
                                                            : QPoint(1, 1));
  }
  Changed();
}

void EditorWindow::ShowBoards() {
  QStringList names;
  for (int b = FirstBoard(); b <= LastBoard(); ++b)
    names << QString::fromStdString(editing::InfoOf(*document_, b).name);
  // The list counts its rows from 0, so board 3 is row 2.
  boardList_->Show(names, board_ - FirstBoard());
}

void EditorWindow::RefreshPictures() {
  // This refresh does the work of any that is still waiting on the timer.
  picturesPause_->stop();
  thumbnails_.Refresh(document_->game(), LastBoard());
  std::vector<QImage> pictures;
  // A QImage copy shares its pixels, so filling the vector is cheap.
  for (int b = FirstBoard(); b <= LastBoard(); ++b) pictures.push_back(thumbnails_.Of(b));
  boardList_->ShowPictures(pictures);
}

// Refreshes before handing out the reference, so the caller does not get pictures from before the
// last edit.
const BoardThumbnails& EditorWindow::Pictures() {
  RefreshPictures();
  return thumbnails_;
}

std::map<int, QPointF> EditorWindow::MapPlaces() const {
  // A world without a path has no key in the settings file, so its places stay in memory.
  if (path_.empty()) return unsavedPlaces_;
  return ReadMapPlaces(DesktopSettingsPath(folders_), QString::fromStdString(path_));
}

void EditorWindow::ShowWorldMap() {
  WorldMapDialog map(*document_, Pictures(), MapPlaces(), this);
  RunDialog(map);
  // The places are stored however the dialog was closed. Where they go follows the same test of
  // path_ as in MapPlaces, so they are read back from where they were written.
  if (path_.empty())
    unsavedPlaces_ = map.Places();
  else
    WriteMapPlaces(map.Places(), DesktopSettingsPath(folders_), QString::fromStdString(path_));
  // Zero means that no board was chosen on the map.
  if (map.Chosen() != 0) GoToBoard(map.Chosen());
}

void EditorWindow::AddBoard() {
  EndRun();
  // LastBoard is read after the addition has succeeded, so it already counts the new board: with 4
  // boards before, the editor goes to 5.
  if (Done(editing::AddBoard(*document_, "New board"), "Add Board")) GoToBoard(LastBoard());
}

void EditorWindow::CopyBoard(int board) {
  EndRun();
  if (Done(editing::CopyBoard(*document_, board), "Copy Board")) GoToBoard(LastBoard());
}

// The question names every way into the board, up to a screenful; none is asked when the
// deletion would be refused anyway, or cuts nothing off.
QString EditorWindow::DeleteQuestion(int board) const {
  constexpr std::size_t kNamed = 20;
  // An empty question tells DeleteBoard to go ahead without asking. For a deletion that would be
  // refused, the attempt itself then gives Done the reason.
  if (!editing::CheckDeletion(*document_, board)) return {};
  const std::vector<editing::WayIn> ways = editing::WaysInto(*document_, board);
  if (ways.empty()) return {};
  QString text = QString("These lead to board %1 \"%2\":\n")
                     .arg(board)
                     .arg(Cp437Text(editing::InfoOf(*document_, board).name));
  // With 23 ways in, 20 are named and the text ends with "and 3 more".
  for (std::size_t i = 0; i < ways.size() && i < kNamed; ++i)
    text += "    " + Cp437Text(editing::WayInText(*document_, ways[i])) + "\n";
  if (ways.size() > kNamed) text += QString("    and %1 more\n").arg(ways.size() - kNamed);
  return text +
         "\nOnce it is deleted, those exits lead nowhere and those passages lead to the title "
         "board. Delete it?";
}

void EditorWindow::DeleteBoard(int board) {
  EndRun();
  // The question is asked before anything is changed, so declining leaves the document as it was.
  if (const QString question = DeleteQuestion(board);
      !question.isEmpty() && !confirm("Delete Board", question, "Delete"))
    return;
  if (!Done(editing::DeleteBoard(*document_, board), "Delete Board")) return;
  // The number shown may now lie past the end: with 5 boards and the fifth on show, deleting one
  // brings it to 4.
  board_ = std::clamp(board_, FirstBoard(), LastBoard());
  Changed();
}

void EditorWindow::MoveBoard(int from, int to) {
  EndRun();
  // Moving the first board up or the last one down ends here without a message.
  if (to < FirstBoard() || to > LastBoard()) return;
  // Follows the moved board to its new number.
  if (Done(editing::MoveBoard(*document_, from, to), "Move Board")) GoToBoard(to);
}

bool EditorWindow::IsSavedGame() const {
  return document_->game().header.SavedGameMark != 0;
}

void EditorWindow::CheckWorld() {
  // A check still waiting on the timer is covered by this one.
  findingsPause_->stop();
  // Notes the place in the history that the findings belong to.
  checkedAt_ = document_->history().Position();
  std::vector<Finding> found = editing::CheckDocument(*document_);
  QStringList texts;
  for (const Finding& finding : found)
    texts << QString::fromStdString(FindingText(finding, document_->game(), name_));
  // The texts are built before this line because found is moved away here. Text i describes
  // finding i, so the two must keep the same order.
  findings_->Show(std::move(found), texts);
  findings_->ShowWorldName(QString::fromStdString(name_));
}

// Goes as far as the finding is precise: board 0 means the world itself, slot 0 the board as a
// whole, and a negative line no place in a program.
void EditorWindow::GoToFinding(const Finding& finding) {
  if (finding.board == 0) return EditWorldInfo();
  // Must come before the rest: the cursor and EditProgram are given no board, so they act on the
  // one now shown.
  GoToBoard(finding.board);
  if (finding.slot == 0) return;
  const Creature& c = document_->game().creature(finding.board, finding.slot);
  if (InPlayArea(c.Xloc, c.Yloc)) canvas_->SetCursor(QPoint(c.Xloc, c.Yloc));
  if (finding.line >= 0) EditProgram(finding.slot, finding.line);
}

// Plays a world built from the document, starting from the current board and cursor. Both ways it
// can fail return before the page is switched, so the editor stays usable after the message.
void EditorWindow::StartPlayTest() {
  if (PlayTesting()) return;
  EndRun();
  const QPoint at = canvas_->Cursor();
  auto bytes = editing::PlayTestWorld(*document_, board_, at.x(), at.y());
  if (!bytes) {
    dialogs_->MessageBox("Play-Test", "The world cannot be played as it stands: " + bytes.reason());
    return;
  }
  static const Options kDefaults;
  // playOptions, playBindings and soundWorks may be unset, and calling an empty function would
  // throw. Without them the test runs on default options and bindings, and the last argument to
  // Start is false.
  const Options& options = playOptions ? playOptions() : kDefaults;
  playTest_->SetBindings(playBindings ? playBindings() : KeyBindings::Defaults());
  const Status started =
      playTest_->Start(*std::move(bytes), name_, options, soundWorks && soundWorks());
  if (!started) {
    dialogs_->MessageBox("Play-Test", started.reason());
    return;
  }
  pages_->setCurrentWidget(playTest_);
  // The editor's commands and shortcuts wait: the keys are the game's until Escape.
  for (const auto& [name, command] : actions_) command->setEnabled(false);
  menuBar()->setEnabled(false);
  // Found by type rather than by name, so a dock added to the window later is covered too;
  // EndPlayTest finds them the same way.
  for (QDockWidget* dock : findChildren<QDockWidget*>()) dock->setEnabled(false);
}

// Undoes what StartPlayTest switched off, in particular commands, menu bar and docks; a part
// disabled there must be enabled here as well.
void EditorWindow::EndPlayTest() {
  playTest_->Stop();
  pages_->setCurrentWidget(scroll_);
  for (const auto& [name, command] : actions_) command->setEnabled(true);
  menuBar()->setEnabled(true);
  for (QDockWidget* dock : findChildren<QDockWidget*>()) dock->setEnabled(true);
  // The loop above enables every command without regard to its earlier state, so this has to come
  // after it to settle which ones apply.
  UpdateCommands();
  // Gives the keys back to the board, which lost them to the game.
  canvas_->setFocus(Qt::OtherFocusReason);
}

}  // namespace tessaly
