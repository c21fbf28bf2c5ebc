/*
 * Edits one board's information in a form. The constructor fills the fields from InfoOf, and the
 * world stays untouched until accept gathers them and hands them to SetBoardInfo in a single call.
 * Text is converted from code page 437 for display and back again on accept. The document is held
 * by reference and must outlive the dialog.
 */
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
  name = new QLineEdit(Cp437Text(info.name, LineEnds::CarriageReturn), this);
  // The limit also cuts text already in the field, so a longer stored name appears shortened and
  // is written back that way on accept.
  name->setMaxLength(kNameKept);
  // Paired by index with the stored numbers below: both must keep the order north, south, west,
  // east.
  QComboBox** exits[] = {&exitNorth, &exitSouth, &exitWest, &exitEast};
  const int stored[] = {info.exitNorth, info.exitSouth, info.exitWest, info.exitEast};
  for (int k = 0; k < 4; ++k) {
    *exits[k] = MakeBoardChoice(document, BoardChoices::kNoneOrAllButTitle, this);
    // A stored 0 selects "(none)", whose item carries 0.
    ChooseBoard(*exits[k], stored[k]);
  }
  // In this game darkness is a hint only: the board is drawn in full.
  dark = new QCheckBox(tr("&Dark: the player is told once that the room is dark"), this);
  dark->setToolTip(
      tr("The first time the player is on a dark board while the program runs, the message "
         "line says \"Room is dark - you need to light a torch!\". Nothing else changes: the "
         "board is drawn in full, and no torch is needed to see it."));
  dark->setChecked(info.dark);
  // The field is the message line's state, which a saved game keeps; a world shows nothing
  // of it on arrival.
  message = new QLineEdit(Cp437Text(info.message, LineEnds::CarriageReturn), this);
  message->setMaxLength(kMessageKept);
  message->setPlaceholderText(tr("not shown on arrival"));
  message->setToolTip(
      tr("The last message the message line showed on this board, as a saved game keeps it: "
         "the game sets it whenever it shows a message. It is not shown when the player "
         "arrives; to greet the player, give an object a program that says it."));
  refusal = MakeRefusalLine(this);

  auto* form = new QFormLayout;
  form->addRow(tr("&Name"), name);
  form->addRow(tr("Exit &north"), exitNorth);
  form->addRow(tr("Exit &south"), exitSouth);
  form->addRow(tr("Exit &west"), exitWest);
  form->addRow(tr("Exit &east"), exitEast);
  form->addRow(QString(), dark);
  form->addRow(tr("Last &message"), message);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(form);
  layout->addWidget(refusal);
  layout->addWidget(MakeOkCancel(this));
}

void BoardInfoDialog::accept() {
  // Filled by position, so the values must follow the order of BoardInfo's fields; two exits
  // swapped here would still compile.
  const editing::BoardInfo info{Cp437Bytes(name->text()),   ChosenBoard(exitNorth),
                                ChosenBoard(exitSouth),     ChosenBoard(exitWest),
                                ChosenBoard(exitEast),      dark->isChecked(),
                                Cp437Bytes(message->text())};
  // On refusal the base class's accept is not reached, so the dialog stays open with the entries
  // as typed.
  if (const Status done = editing::SetBoardInfo(document_, board_, info); !done) {
    ShowRefusal(refusal, QString::fromStdString(done.reason()));
    return;
  }
  QDialog::accept();
}

}  // namespace tessaly
