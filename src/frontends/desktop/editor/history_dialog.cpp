/*
 * Lists the history as rows whose number is the count of steps done at that point, and on accept
 * moves the document to the chosen row. Row 0 stands for no step done. The caller reads Moved()
 * and ChangedBoard() afterwards.
 */
#include "desktop/editor/history_dialog.h"

#include <QLabel>
#include <QListWidget>
#include <QVBoxLayout>

#include "desktop/editor/dialog_parts.h"
#include "editing/undo.h"

namespace tessaly {

HistoryDialog::HistoryDialog(editing::WorldDocument& document, QWidget* parent)
    : QDialog(parent), document_(document) {
  setWindowTitle("History");
  steps = new QListWidget(this);
  steps->setObjectName("historySteps");
  steps->addItem("As opened (or as far back as the history goes)");
  const std::vector<editing::StepSummary> kept = editing::HistorySteps(document);
  int done = 0;
  for (const editing::StepSummary& step : kept) {
    QString text = QString::fromStdString(step.label);
    if (step.board != 0) text += QString(", board %1").arg(step.board);
    auto* item = new QListWidgetItem(step.done ? text : text + " (undone)", steps);
    if (!step.done) item->setForeground(Qt::gray);
    done += step.done ? 1 : 0;
  }
  // With five steps of which three are done, row 3 is current: the state just after the third
  // step. This relies on done steps coming before undone ones.
  steps->setCurrentRow(done);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(
      new QLabel("Choose a step to go back or forward to the world just after it:", this));
  layout->addWidget(steps, 1);
  layout->addWidget(MakeOkCancel(this));
  connect(steps, &QListWidget::itemDoubleClicked, this, [this] { accept(); });
  resize(420, 360);
}

void HistoryDialog::accept() {
  const int row = steps->currentRow();
  // Accepting with no row, or with the state the world is already in, closes the dialog with
  // Moved() still false.
  if (row >= 0 && row != document_.history().DoneSteps()) {
    changed_ = editing::GoToStep(document_, row);
    moved_ = true;
  }
  QDialog::accept();
}

}  // namespace tessaly
