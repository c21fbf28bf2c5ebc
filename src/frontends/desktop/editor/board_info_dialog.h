// A board's information: its name, where its edges lead, darkness and its message.
#pragma once

#include <QDialog>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;

namespace tessaly::editing {
class WorldDocument;
}

namespace tessaly {

class BoardInfoDialog : public QDialog {
 public:
  BoardInfoDialog(editing::WorldDocument& document, int board, QWidget* parent = nullptr);
  // Sets the information; a refusal is shown in the dialog, which stays open.
  void accept() override;

  QLineEdit* name = nullptr;
  QComboBox* exitNorth = nullptr;
  QComboBox* exitSouth = nullptr;
  QComboBox* exitWest = nullptr;
  QComboBox* exitEast = nullptr;
  QCheckBox* dark = nullptr;
  QLineEdit* message = nullptr;
  QLabel* refusal = nullptr;

 private:
  editing::WorldDocument& document_;
  int board_;
};

}  // namespace tessaly
