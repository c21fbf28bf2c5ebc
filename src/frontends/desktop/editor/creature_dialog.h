// A creature's fields by their meaning (its cycle, and for each kind its own parameters by
// name), and for an object or a scroll the way to its program.
#pragma once

#include <QDialog>
#include <vector>

#include "editing/creature_fields.h"

class QLabel;
class QPushButton;

namespace tessaly::editing {
class WorldDocument;
}

namespace tessaly {

class CreatureDialog : public QDialog {
 public:
  CreatureDialog(editing::WorldDocument& document, int board, int slot, QWidget* parent = nullptr);
  // Sets the fields; a refusal is shown in the dialog, which stays open.
  void accept() override;

  // The editor of the field of that name ("Intelligence"), nothing when there is none: a
  // QSpinBox, a QComboBox or a QCheckBox by the field's kind.
  QWidget* Editor(const QString& name) const;
  QPushButton* program = nullptr;  // objects and scrolls only
  QLabel* refusal = nullptr;

 private:
  QWidget* MakeEditor(const editing::CreatureField& field, int value);
  int ValueOf(const editing::CreatureField& field, const QWidget* editor) const;
  void EditProgram();

  editing::WorldDocument& document_;
  int board_;
  int slot_;
  std::vector<editing::CreatureField> fields_;
  std::vector<QWidget*> editors_;
};

}  // namespace tessaly
