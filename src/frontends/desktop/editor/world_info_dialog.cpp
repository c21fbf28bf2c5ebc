/*
 * Fills a form from the document's WorldInfo and hands it back when the dialog is accepted. The
 * constructor makes the input widgets first, and MakeCounters and MakeFlags then place them in
 * groups, so those two must run after the widgets exist. SetWorldInfo is called only in accept, so
 * cancelling applies nothing. The document is held by reference and must outlive the dialog.
 */
#include "desktop/editor/world_info_dialog.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>
#include <QVBoxLayout>

#include "desktop/cp437_text.h"
#include "desktop/editor/board_choice.h"
#include "desktop/editor/dialog_parts.h"
#include "editing/world_info.h"

namespace tessaly {
namespace {

constexpr int kTextKept = 20;  // the header's text fields

QSpinBox* Counter(int value, QWidget* parent) {
  auto* box = new QSpinBox(parent);
  // These are the limits of a signed 16-bit number. They have to be set before the value, because
  // a QSpinBox starts with 0 to 99 and clamps: 500 would become 99.
  box->setRange(-32768, 32767);
  box->setValue(value);
  return box;
}

}  // namespace

WorldInfoDialog::WorldInfoDialog(editing::WorldDocument& document, QWidget* parent)
    : QDialog(parent), document_(document) {
  const editing::WorldInfo info = editing::WorldInfoOf(document);
  setWindowTitle(tr("World information"));
  name = new QLineEdit(Cp437Text(info.name, LineEnds::CarriageReturn), this);
  name->setMaxLength(kTextKept);
  startBoard = MakeBoardChoice(document, BoardChoices::kAll, this);
  ChooseBoard(startBoard, info.startBoard);
  ammo = Counter(info.ammo, this);
  gems = Counter(info.gems, this);
  health = Counter(info.health, this);
  torches = Counter(info.torches, this);
  score = Counter(info.score, this);
  // The names stand in the index order of info.keys, so the two must change together.
  static const char* const kKeyNames[] = {"Blue",   "Green",  "Cyan", "Red",
                                          "Purple", "Yellow", "White"};
  for (std::size_t k = 0; k < keys.size(); ++k) {
    keys[k] = new QCheckBox(tr(kKeyNames[k]), this);
    keys[k]->setChecked(info.keys[k]);
  }
  for (std::size_t k = 0; k < flags.size(); ++k) {
    flags[k] = new QLineEdit(Cp437Text(info.flags[k], LineEnds::CarriageReturn), this);
    flags[k]->setMaxLength(kTextKept);
    // The hint counts from 1, so flags[0] reads "flag 1"; it shows only while the field is empty.
    flags[k]->setPlaceholderText(tr("flag %1").arg(k + 1));
  }
  refusal = MakeRefusalLine(this);

  auto* form = new QFormLayout;
  form->addRow(tr("&Name"), name);
  form->addRow(tr("&Start board"), startBoard);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(form);
  layout->addWidget(MakeCounters());
  layout->addWidget(MakeFlags());
  layout->addWidget(refusal);
  layout->addWidget(MakeOkCancel(this));
  setMinimumWidth(460);
}

QWidget* WorldInfoDialog::MakeCounters() {
  auto* group = new QGroupBox(tr("Counters and keys kept in the file"), this);
  auto* grid = new QGridLayout(group);
  auto* note =
      new QLabel(tr("A new game always starts with 100 health and nothing else; these are kept for "
                    "the world file and its source."),
                 group);
  note->setWordWrap(true);
  grid->addWidget(note, 0, 0, 1, 4);
  const std::pair<QString, QSpinBox*> counters[] = {{tr("Ammo"), ammo},
                                                    {tr("Gems"), gems},
                                                    {tr("Health"), health},
                                                    {tr("Torches"), torches},
                                                    {tr("Score"), score}};
  int row = 1;
  for (const auto& [label, box] : counters) {
    grid->addWidget(new QLabel(label, group), row, 0);
    grid->addWidget(box, row++, 1);
  }
  // Row 0 holds the note, so keys[0] to keys[6] take rows 1 to 7 of column 3, beside the five
  // counters in rows 1 to 5.
  for (std::size_t k = 0; k < keys.size(); ++k)
    grid->addWidget(keys[k], 1 + static_cast<int>(k), 3);
  return group;
}

QWidget* WorldInfoDialog::MakeFlags() {
  auto* group = new QGroupBox(tr("Flags the world starts with"), this);
  auto* grid = new QGridLayout(group);
  // Two fields to a row, filled from left to right: k = 5 lands in row 2, column 1.
  for (std::size_t k = 0; k < flags.size(); ++k)
    grid->addWidget(flags[k], static_cast<int>(k) / 2, static_cast<int>(k) % 2);
  return group;
}

void WorldInfoDialog::accept() {
  // This starts from a fresh WorldInfo, not from the document's, so a field added to WorldInfo
  // must also be filled in here or SetWorldInfo gets its default.
  editing::WorldInfo info;
  info.name = Cp437Bytes(name->text());
  info.startBoard = ChosenBoard(startBoard);
  info.ammo = ammo->value();
  info.gems = gems->value();
  info.health = health->value();
  info.torches = torches->value();
  info.score = score->value();
  for (std::size_t k = 0; k < keys.size(); ++k) info.keys[k] = keys[k]->isChecked();
  for (std::size_t k = 0; k < flags.size(); ++k) info.flags[k] = Cp437Bytes(flags[k]->text());
  if (const Status done = editing::SetWorldInfo(document_, info); !done) {
    ShowRefusal(refusal, QString::fromStdString(done.reason()));
    return;
  }
  QDialog::accept();
}

}  // namespace tessaly
