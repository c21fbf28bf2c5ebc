/*
 * Builds the board lists and reads or sets their choice through the number stored with each item,
 * so rows and captions can change freely.
 */
#include "desktop/editor/board_choice.h"

#include "desktop/cp437_text.h"
#include "editing/board_editing.h"

namespace tessaly {

QComboBox* MakeBoardChoice(const editing::WorldDocument& document, BoardChoices choices,
                           QWidget* parent) {
  auto* choice = new QComboBox(parent);
  if (choices == BoardChoices::kNoneOrAllButTitle) choice->addItem(QObject::tr("(none)"), 0);
  // Board 1 is the title, which the other two kinds leave out.
  const int first = choices == BoardChoices::kAll ? 1 : 2;
  for (int b = first; b <= document.BoardCount(); ++b) {
    const QString name = Cp437Text(editing::InfoOf(document, b).name);
    choice->addItem(QStringLiteral("%1: %2").arg(b).arg(name), b);
  }
  return choice;
}

void ChooseBoard(QComboBox* choice, int board) {
  int at = choice->findData(board);
  if (at < 0) {
    choice->addItem(QObject::tr("%1: not a board of this world").arg(board), board);
    at = choice->count() - 1;
  }
  choice->setCurrentIndex(at);
}

int ChosenBoard(const QComboBox* choice) {
  // Without a current item this is 0, the same as "(none)".
  return choice->currentData().toInt();
}

}  // namespace tessaly
