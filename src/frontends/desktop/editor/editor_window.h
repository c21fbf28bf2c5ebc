// The world editor: the board as the game draws it, the palette and colours, the boards
// and the checker's findings beside it, its own File, Edit, Board, World and Play menus,
// and play-testing in the same window. Every change goes through the editing model, so
// undo covers it and the world's limits are kept.
#pragma once

#include <QMainWindow>
#include <QString>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "checker/finding.h"
#include "desktop/editor/board_thumbnails.h"
#include "desktop/editor/canvas_tool.h"
#include "desktop/editor/editor_settings.h"
#include "desktop/key_bindings.h"
#include "editing/area_editing.h"
#include "editing/text_search.h"
#include "editing/tile_editing.h"
#include "editing/world_document.h"
#include "format/result.h"
#include "state/platform_seams.h"

class QAction;
class QDialog;
class QDockWidget;
class QLabel;
class QStackedWidget;
class QTimer;

namespace tessaly {

struct Options;
class BoardCanvas;
class BoardList;
class BoardScroll;
class KeyColourRow;
class ColourPicker;
class CreatureListPanel;
class SearchPanel;
class StampPanel;
class ElementPalette;
class FindingsList;
class PlayTestView;
class SourceWatcher;

// A panel of the editor docked in `area`, movable and floating, not closed.
QDockWidget* EditorDock(QMainWindow* window, const QString& name, const QString& title,
                        QWidget* content, Qt::DockWidgetArea area);

class EditorWindow : public QMainWindow {
 public:
  enum class Unsaved { Save, Discard, Cancel };

  // `dialogs` replaces the real boxes and file dialogs when given (the tests).
  EditorWindow(Folders& folders, ModuleMusic& music, Dialogs* dialogs = nullptr,
               QWidget* parent = nullptr);
  ~EditorWindow() override;

  // Each replaces the world being edited, once unsaved changes are saved or let go; false
  // when the author cancels or the file cannot be opened (a box says why).
  bool NewWorld();
  bool OpenPath(const std::string& path);
  // The world file's bytes, as the program holds a loaded world; `path` is where Save
  // writes, empty for a world not yet saved.
  bool OpenBytes(std::vector<std::uint8_t> bytes, const std::string& name, const std::string& path);
  // Saves to the world's file, asking for one when it has none; false when not saved.
  bool Save();
  bool SaveAs(bool source);
  // Asks about unsaved changes; true when the world may go.
  bool MayDiscard();
  // The source the editor opened has changed on disk (its watcher calls this): taken in,
  // on the board shown, at once without changes here, else if the author says so.
  void SourceChangedOnDisk();

  editing::WorldDocument& document() { return *document_; }
  const std::string& path() const { return path_; }
  // The board shown, as the editing model numbers it.
  int CurrentBoard() const { return board_; }
  void GoToBoard(int board);
  // The program of the creature in `slot` of the board shown, at `line` (from 0).
  void EditProgram(int slot, int line);
  BoardCanvas& canvas() { return *canvas_; }
  BoardScroll& scroll() { return *scroll_; }
  KeyColourRow& keyColours() { return *keyColours_; }
  ElementPalette& palette() { return *palette_; }
  ColourPicker& colours() { return *colours_; }
  BoardList& boardList() { return *boardList_; }
  // The boards' pictures, brought up to date now rather than after the pause.
  const BoardThumbnails& Pictures();
  FindingsList& findings() { return *findings_; }
  CreatureListPanel& creatures() { return *creatures_; }
  SearchPanel& search() { return *search_; }
  StampPanel& stamps() { return *stampPanel_; }
  // The stamp plotted instead of the pattern, -1 for none.
  int ChosenStamp() const { return stamp_; }
  PlayTestView& playTest() { return *playTest_; }
  bool PlayTesting() const;
  const editing::TileContent& pattern() const { return pattern_; }
  QAction* action(const QString& name) const;
  QString StatusText() const;

  // Asked before unsaved changes would be lost; a box with three buttons unless replaced.
  std::function<Unsaved(const QString& world)> askUnsaved;
  // Asked before a step that loses or risks something: true when the author chooses `yes`,
  // the button that goes ahead; a box with it and Cancel unless replaced.
  std::function<bool(const QString& title, const QString& text, const QString& yes)> confirm;
  // The play-test's options and whether the program's sound device works.
  std::function<const Options&()> playOptions;
  std::function<bool()> soundWorks;
  // The player's keys for the play-test; the defaults unless given.
  std::function<KeyBindings()> playBindings;
  // The world map's places, by board, as kept for this world.
  std::map<int, QPointF> MapPlaces() const;
  // Runs a dialog of the editor; modal by default, the tests fill and close it instead.
  std::function<void(QDialog&)> runDialog;
  // Asks for a line of text (a stamp's name); empty when cancelled. A box unless replaced.
  std::function<QString(const QString& title, const QString& label)> askText;
  // The window closed, its world saved or let go.
  std::function<void()> onClosed;

 protected:
  void closeEvent(QCloseEvent* event) override;
  // A test game lets go of its keys while the window is not in front, as the player's does.
  void changeEvent(QEvent* event) override;

 private:
  void BuildPages();
  QWidget* BuildSidePanel();
  void BuildMenus();
  void BuildFileMenu();
  void BuildEditMenu();
  void BuildBoardMenu();
  void BuildWorldMenu();
  void BuildViewMenu();
  void BuildToolBar();
  QAction* AddCommand(QMenu* menu, const QString& name, const QString& caption,
                      const QKeySequence& keys, std::function<void()> command);
  void Adopt(std::unique_ptr<editing::WorldDocument> document, const std::string& path);
  Unsaved AskWithABox(const QString& world);
  bool ConfirmWithABox(const QString& title, const QString& text, const QString& yes);
  bool MayOpenDespiteLosses(const std::vector<std::uint8_t>& bytes, const std::string& name);
  // Watches the files of the source opened at `path`; empty for none.
  void WatchOpenedSource(const std::string& path);

  // The world changed (or may have): redraw, list the boards, say where things stand.
  void Changed();
  void ShowBoards();
  void RefreshPictures();
  void ShowWorldMap();
  void UpdateStatus();
  void UpdateTitle();
  void UpdateCommands();
  // Shows the model's refusal, if it refused; true when the change was made.
  bool Done(const Status& outcome, const QString& what);

  void Plot(QPoint tile);
  void Fill(QPoint tile);
  void Clear(QPoint tile);
  void Pick(QPoint tile);
  // A text tile of the pattern's text colour (white when the pattern is not text).
  void Type(QPoint tile, char character);
  void Edit(QPoint tile);
  void ChooseElement(std::uint8_t element);
  void ChooseColour(std::uint8_t colour);
  // A key or door of key colour `key` (1..7) becomes the pattern's colour.
  void ChooseKeyColour(int key);
  void ShowPatternColour();
  void Shape(CanvasTool tool, QPoint from, QPoint to);
  void ShowTool();
  // Zooms to `zoom` (0 fits), about `at` of the canvas when given; kept for the next run.
  void SetZoom(int zoom, std::optional<QPoint> at = std::nullopt);
  void ZoomBy(int steps, std::optional<QPoint> at = std::nullopt);
  void SetGrid(bool shown);
  QString TileText(const editing::TileContent& tile) const;
  QString ToolText() const;
  void Undo();
  void Redo();
  void ShowHistory();
  void BuildStamps();
  void KeepStamp();
  void ChooseStamp(int row);
  void DeleteStamp(int row);
  void ShowStamps();
  void PlotStamp(QPoint tile);
  void CopySelection();
  void CutSelection();
  void Paste();
  void MoveSelection();
  std::optional<editing::Area> SelectedArea() const;
  // After an undo or redo: shows `changed`, the board it changed (0 for none in particular).
  void AfterHistoryStep(int changed);
  // Ends a drawing run (Tab) or a mouse stroke: its plots are one step, done before the
  // next change.
  void EndRun();
  int FirstBoard() const;
  int LastBoard() const;

  void AddBoard();
  void CopyBoard(int board);
  // Asks before a board that exits or passages lead to is deleted.
  void DeleteBoard(int board);
  QString DeleteQuestion(int board) const;
  void MoveBoard(int from, int to);
  void EditBoardInfo(int board);
  void EditWorldInfo();
  // Runs a dialog beside `avoid` (global), what it edits, when given.
  void RunDialog(QDialog& dialog, std::optional<QRect> avoid = std::nullopt);
  QRect OnScreen(QRect tiles) const;

  void CheckWorld();
  bool IsSavedGame() const;
  void BuildSearch();
  void StartSearch();
  void Search();
  void OpenMatch(const editing::TextMatch& match);
  void ReplaceOne(const editing::TextMatch& match);
  void ReplaceAll();
  // Asks before a replacement renames an object that other programs send to.
  bool MayRename(const std::vector<editing::TextMatch>& changed);
  void GoToFinding(const Finding& finding);

  void StartPlayTest();
  void EndPlayTest();

  Folders& folders_;
  ModuleMusic& music_;
  std::unique_ptr<Dialogs> ownDialogs_;
  Dialogs* dialogs_;
  std::unique_ptr<editing::WorldDocument> document_;
  std::string path_;
  std::string name_;
  int board_ = 0;
  editing::TileContent pattern_{};
  std::optional<editing::Clip> clip_;
  bool clickChanged_ = false;
  std::unique_ptr<editing::StepGroup> stroke_;

  QStackedWidget* pages_ = nullptr;
  BoardCanvas* canvas_ = nullptr;
  BoardScroll* scroll_ = nullptr;
  KeyColourRow* keyColours_ = nullptr;
  EditorView view_;
  ElementPalette* palette_ = nullptr;
  ColourPicker* colours_ = nullptr;
  BoardList* boardList_ = nullptr;
  FindingsList* findings_ = nullptr;
  CreatureListPanel* creatures_ = nullptr;
  SearchPanel* search_ = nullptr;
  StampPanel* stampPanel_ = nullptr;
  // Each stamp as kept, and its clip (none for one damaged in the settings file, which is
  // kept as it is and cannot be chosen).
  struct Stamp {
    KeptStamp kept;
    std::optional<editing::Clip> clip;
    QString damage;
  };
  std::vector<Stamp> stampList_;
  int stamp_ = -1;
  std::optional<QPoint> stampedAt_;  // the last stamp of the stroke
  // The findings are made again after a pause in the changes, off the edit's path.
  QTimer* findingsPause_ = nullptr;
  // The boards' pictures too, only those whose tiles changed.
  QTimer* picturesPause_ = nullptr;
  BoardThumbnails thumbnails_;
  // The map's places of a world not saved yet, for this run.
  std::map<int, QPointF> unsavedPlaces_;
  long checkedAt_ = -1;  // the history's position the findings were made at
  QDockWidget* searchDock_ = nullptr;
  PlayTestView* playTest_ = nullptr;
  QLabel* status_ = nullptr;
  std::map<QString, QAction*> actions_;
  std::string sourceOnDisk_;  // the source opened, watched for changes on disk
  SourceWatcher* sourceWatcher_ = nullptr;
};

}  // namespace tessaly
