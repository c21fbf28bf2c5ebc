// How the editor shows the board: the tools, the grid and the zoom.
#include <QAction>
#include <QActionGroup>
#include <QMenu>
#include <QMenuBar>
#include <QToolBar>

#include "desktop/desktop_settings.h"
#include "desktop/editor/board_canvas.h"
#include "desktop/editor/board_scroll.h"
#include "desktop/editor/editor_window.h"
#include "editing/shape_editing.h"

namespace tessaly {

// Reads the canvas's tool for the first checked button, so the canvas must exist by now. The
// action group is exclusive, as Qt makes it by default, so checking one button clears the others.
void EditorWindow::BuildToolBar() {
  QToolBar* bar = addToolBar("Tools");
  bar->setObjectName("editorTools");
  bar->setMovable(false);
  auto* group = new QActionGroup(bar);
  for (CanvasTool tool : kCanvasTools) {
    // The keys are the board's own (they type into fields elsewhere), so the buttons have none.
    QAction* button = bar->addAction(QString("%1 (%2)").arg(ToolName(tool), ToolKey(tool)));
    button->setObjectName(ToolObjectName(tool));
    button->setCheckable(true);
    button->setChecked(tool == canvas_->Tool());
    group->addAction(button);
    // ShowTool looks the buttons up by this name and uses the result without a null check, so each
    // tool in kCanvasTools needs its entry here.
    actions_[ToolObjectName(tool)] = button;
    // `triggered` comes from the user's choice and not from setChecked, so ShowTool can check a
    // button without setting the tool again.
    connect(button, &QAction::triggered, this, [this, tool] {
      canvas_->SetTool(tool);
      canvas_->setFocus(Qt::OtherFocusReason);
    });
  }
}

void EditorWindow::BuildViewMenu() {
  QMenu* view = menuBar()->addMenu("View");
  view->setObjectName("editorView");
  // The command finds its action by name when it runs, as `grid` has no value yet while the lambda
  // is being made.
  QAction* grid = AddCommand(view, "editorGrid", "Grid", QKeySequence(Qt::CTRL | Qt::Key_G),
                             [this] { SetGrid(action("editorGrid")->isChecked()); });
  grid->setCheckable(true);
  view->addSeparator();
  QAction* in = AddCommand(view, "editorZoomIn", "Zoom In", QKeySequence(Qt::CTRL | Qt::Key_Equal),
                           [this] { ZoomBy(1); });
  // Replaces the single key given above with two, so Ctrl with either = or + zooms in.
  in->setShortcuts({QKeySequence(Qt::CTRL | Qt::Key_Equal), QKeySequence(Qt::CTRL | Qt::Key_Plus)});
  AddCommand(view, "editorZoomOut", "Zoom Out", QKeySequence(Qt::CTRL | Qt::Key_Minus),
             [this] { ZoomBy(-1); });
  AddCommand(view, "editorZoomFit", "Fit to the Window", QKeySequence(Qt::CTRL | Qt::Key_0),
             [this] { SetZoom(0); });
}

void EditorWindow::ShowTool() {
  for (CanvasTool tool : kCanvasTools)
    action(ToolObjectName(tool))->setChecked(tool == canvas_->Tool());
  UpdateStatus();
}

// The open run is ended first, so the shape does not become part of its undo step. A line keeps
// its two ends as given, while a rectangle goes by the area, which counts both corner tiles: (3,
// 2) to (8, 5) is 6 by 4.
void EditorWindow::Shape(CanvasTool tool, QPoint from, QPoint to) {
  EndRun();
  const QRect area = QRect(from, to).normalized();
  const Status outcome =
      tool == CanvasTool::kLine
          ? editing::PlotLine(*document_, board_, from.x(), from.y(), to.x(), to.y(), pattern_)
          : editing::PlotRectangle(*document_, board_,
                                   {area.x(), area.y(), area.width(), area.height()},
                                   tool == CanvasTool::kFilledRectangle, pattern_);
  // What fitted of a shape stopped by a limit is drawn, and undone as one step.
  clickChanged_ = Done(outcome, ToolName(tool));
  // A refused shape may have left tiles on the board, so the window is brought up to date here as
  // well.
  if (!outcome) Changed();
}

// The clamp lets 0 through, as that means fitting to the window. The settings are written whole
// from view_, so the grid's state goes along with the zoom.
void EditorWindow::SetZoom(int zoom, std::optional<QPoint> at) {
  zoom = std::clamp(zoom, 0, BoardCanvas::kMostZoom);
  if (at)
    scroll_->ZoomAbout(zoom, *at);
  else
    scroll_->Zoom(zoom);
  view_.zoom = zoom;
  WriteEditorView(view_, DesktopSettingsPath(folders_));
}

// From the fitted view, a step goes from the factor it shows.
void EditorWindow::ZoomBy(int steps, std::optional<QPoint> at) {
  // While fitted, Zoom() is 0, so the step starts from the scale in use: at a fitted factor of 2,
  // one step in gives 3 and one out gives 1. The lower bound of 1 keeps a step out from reaching 0
  // and turning into a fit.
  const int from = canvas_->Zoom() > 0 ? canvas_->Zoom() : canvas_->ScaleFactor();
  SetZoom(std::clamp(from + steps, 1, BoardCanvas::kMostZoom), at);
}

// setChecked does not emit `triggered`, so bringing the menu's tick into line does not run the
// command again.
void EditorWindow::SetGrid(bool shown) {
  canvas_->SetGrid(shown);
  action("editorGrid")->setChecked(shown);
  view_.grid = shown;
  WriteEditorView(view_, DesktopSettingsPath(folders_));
}

}  // namespace tessaly
