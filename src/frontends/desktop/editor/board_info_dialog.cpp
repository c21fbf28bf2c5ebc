#include "desktop/editor/board_info_dialog.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

#include "desktop/cp437_text.h"
#include "desktop/editor/board_choice.h"
#include "desktop/editor/dialog_parts.h"
#include "editing/board_editing.h"

namespace tessaly {
namespace {

constexpr int kNameKept = 33;
constexpr int kMessageKept = 42;

}  // namespace

BoardInfoDialog::BoardInfoDialog(editing::WorldDocument& document, int board, QWidget* parent)
    : QDialog(parent), document_(document), board_(board) {
  const editing::BoardInfo info = editing::InfoOf(document, board);
  setWindowTitle(tr("Board %1 information").arg(board));
  name = new QLineEdit(Cp437Text(info.name), this);
  name->setMaxLength(kNameKept);
  QComboBox** exits[] = {&exitNorth, &exitSouth, &exitWest, &exitEast};
  const int stored[] = {info.exitNorth, info.exitSouth, info.exitWest, info.exitEast};
  for (int k = 0; k < 4; ++k) {
    *exits[k] = MakeBoardChoice(document, BoardChoices::kNoneOrAllButTitle, this);
    ChooseBoard(*exits[k], stored[k]);
  }
  dark = new QCheckBox(tr("Dark: the player needs a torch to see"), this);
  dark->setChecked(info.dark);
  message = new QLineEdit(Cp437Text(info.message), this);
  message->setMaxLength(kMessageKept);
  refusal = MakeRefusalLine(this);

  auto* form = new QFormLayout;
  form->addRow(tr("&Name"), name);
  form->addRow(tr("Exit &north"), exitNorth);
  form->addRow(tr("Exit &south"), exitSouth);
  form->addRow(tr("Exit &west"), exitWest);
  form->addRow(tr("Exit &east"), exitEast);
  form->addRow(QString(), dark);
  form->addRow(tr("&Message"), message);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(form);
  layout->addWidget(refusal);
  layout->addWidget(MakeOkCancel(this));
}

void BoardInfoDialog::accept() {
  const editing::BoardInfo info{Cp437Bytes(name->text()),   ChosenBoard(exitNorth),
                                ChosenBoard(exitSouth),     ChosenBoard(exitWest),
                                ChosenBoard(exitEast),      dark->isChecked(),
                                Cp437Bytes(message->text())};
  if (const auto refused = editing::SetBoardInfo(document_, board_, info)) {
    ShowRefusal(refusal, QString::fromStdString(*refused));
    return;
  }
  QDialog::accept();
}

}  // namespace tessaly
