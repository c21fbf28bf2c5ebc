/*
 * Builds a form from the list of fields that belong to the creature's element, with one editor
 * widget per field. MakeEditor chooses the widget by the field's kind and ValueOf reads it back by
 * the same kind. Nothing reaches the document until accept, which applies the differences to a
 * copy of the creature and hands that to SetCreature. The program has its own editor, opened from
 * a button that exists only for elements that have one.
 */
#include "desktop/editor/creature_dialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include "desktop/cp437_text.h"
#include "desktop/editor/board_choice.h"
#include "desktop/editor/dialog_parts.h"
#include "desktop/editor/program_editor.h"
#include "editing/creature_editing.h"
#include "editing/element_defaults.h"

namespace tessaly {
namespace {

using editing::FieldKind;

// Board and slot count from 1 and the arrays from 0: slot 1 of board 3 is creatures[2][0].
const Creature& CreatureOf(const editing::WorldDocument& document, int board, int slot) {
  return document.game().creatures[board - 1][slot - 1];
}

// Each entry carries its position as data, so the order of the names is the meaning of the stored
// number: in the direction list 3 is East. A value with no entry makes findData return -1, and the
// first entry is chosen.
QComboBox* Choices(const QStringList& names, int value, QWidget* parent) {
  auto* box = new QComboBox(parent);
  for (int k = 0; k < names.size(); ++k) box->addItem(names[k], k);
  box->setCurrentIndex(std::max(0, box->findData(value)));
  return box;
}

// A character by its code, with the glyph it shows beside it.
QSpinBox* CharacterBox(int value, QWidget* parent) {
  auto* box = new QSpinBox(parent);
  box->setRange(0, 255);
  box->setValue(value);
  const auto glyph = [box](int code) {
    box->setSuffix(QStringLiteral("   ") + Cp437Text(std::string(1, static_cast<char>(code))));
  };
  // The value was set before the signal was connected, so the first glyph has to be shown by hand.
  glyph(value);
  QObject::connect(box, qOverload<int>(&QSpinBox::valueChanged), box, glyph);
  return box;
}

}  // namespace

CreatureDialog::CreatureDialog(editing::WorldDocument& document, int board, int slot,
                               QWidget* parent)
    : QDialog(parent), document_(document), board_(board), slot_(slot) {
  const Creature& c = CreatureOf(document, board, slot);
  const auto element = static_cast<std::uint8_t>(c.ID);
  setWindowTitle(tr("%1 (creature %2 on board %3)")
                     .arg(QString::fromStdString(editing::ElementTitle(element)))
                     .arg(slot)
                     .arg(board));
  // Wide enough for the window manager to show the whole title, which says what is edited.
  setMinimumWidth(fontMetrics().horizontalAdvance(windowTitle()) + 120);
  // fields_ and editors_ run in parallel: editor k belongs to field k. accept and Editor rely on
  // it, so a field may not be skipped when the form is built.
  fields_ = editing::FieldsOf(element);
  auto* form = new QFormLayout;
  form->addRow(tr("Place"), new QLabel(tr("x %1, y %2").arg(c.Xloc).arg(c.Yloc), this));
  for (const editing::CreatureField& field : fields_) {
    editors_.push_back(MakeEditor(field, field.get(c)));
    form->addRow(QString::fromStdString(field.name), editors_.back());
  }
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(form);
  if (editing::HasProgram(element)) {
    program = new QPushButton(tr("Edit &program..."), this);
    connect(program, &QPushButton::clicked, this, &CreatureDialog::EditProgram);
    layout->addWidget(program);
  }
  refusal = MakeRefusalLine(this);
  layout->addWidget(refusal);
  layout->addWidget(MakeOkCancel(this));
}

QWidget* CreatureDialog::MakeEditor(const editing::CreatureField& field, int value) {
  switch (field.kind) {
    case FieldKind::kDirection:
      return Choices({tr("None"), tr("North"), tr("South"), tr("East"), tr("West")}, value, this);
    case FieldKind::kOwner:
      return Choices({tr("The player"), tr("A creature")}, value, this);
    case FieldKind::kBoard: {
      QComboBox* boards = MakeBoardChoice(document_, BoardChoices::kAll, this);
      ChooseBoard(boards, value);
      return boards;
    }
    case FieldKind::kToggle: {
      auto* box = new QCheckBox(this);
      box->setChecked(value != 0);
      return box;
    }
    case FieldKind::kCharacter:
      return CharacterBox(value, this);
    // Numbers and cycles leave the switch for the plain spin box below.
    case FieldKind::kNumber:
    case FieldKind::kCycle:
      break;
  }
  // The range is set before the value because a spin box clamps what it is given. With a high of 8
  // and a stored 200 the range runs up to 200, so accept reads 200 back and sees no change.
  auto* box = new QSpinBox(this);
  box->setRange(field.low,
                std::max(field.high, value));  // a stored value past the range shows as it is
  box->setValue(value);
  return box;
}

// The casts are unchecked, so each kind must be read here as the widget MakeEditor builds for it;
// change the two together.
int CreatureDialog::ValueOf(const editing::CreatureField& field, const QWidget* editor) const {
  switch (field.kind) {
    case FieldKind::kDirection:
    case FieldKind::kOwner:
    case FieldKind::kBoard:
      return static_cast<const QComboBox*>(editor)->currentData().toInt();
    case FieldKind::kToggle:
      return static_cast<const QCheckBox*>(editor)->isChecked() ? 1 : 0;
    case FieldKind::kCharacter:
    case FieldKind::kNumber:
    case FieldKind::kCycle:
      break;
  }
  return static_cast<const QSpinBox*>(editor)->value();
}

QWidget* CreatureDialog::Editor(const QString& name) const {
  for (std::size_t k = 0; k < fields_.size(); ++k)
    if (QString::fromStdString(fields_[k].name) == name) return editors_[k];
  return nullptr;
}

void CreatureDialog::accept() {
  // Read afresh from the document rather than kept from the constructor, so whatever has no editor
  // here stays as it is now, even if the program editor changed it meanwhile. Working on a copy
  // means a refusal leaves nothing half set.
  Creature changed = CreatureOf(document_, board_, slot_);
  for (std::size_t k = 0; k < fields_.size(); ++k) {
    const editing::CreatureField& field = fields_[k];
    const int value = ValueOf(field, editors_[k]);
    // A value past the field's range that the author left alone stays as it was.
    if (value != field.get(changed)) field.set(changed, value);
  }
  // Returning before QDialog::accept is what keeps the dialog open, with the author's entries
  // intact.
  if (const Status done = editing::SetCreature(document_, board_, slot_, changed); !done) {
    ShowRefusal(refusal, QString::fromStdString(done.reason()));
    return;
  }
  QDialog::accept();
}

void CreatureDialog::EditProgram() {
  // Works on the same document while this dialog waits; values typed in the form are not in the
  // document yet.
  ProgramEditor editor(document_, board_, slot_, this);
  editor.exec();
}

}  // namespace tessaly
