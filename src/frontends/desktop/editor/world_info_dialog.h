// The world's information: its name, the board play starts on, the counters and keys the
// file keeps, and the flags the world starts with.
#pragma once

#include <QDialog>
#include <array>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QSpinBox;

namespace tessaly::editing {
class WorldDocument;
}

namespace tessaly {

class WorldInfoDialog : public QDialog {
 public:
  explicit WorldInfoDialog(editing::WorldDocument& document, QWidget* parent = nullptr);
  // Sets the information; a refusal is shown in the dialog, which stays open.
  void accept() override;

  QLineEdit* name = nullptr;
  QComboBox* startBoard = nullptr;
  QSpinBox* ammo = nullptr;
  QSpinBox* gems = nullptr;
  QSpinBox* health = nullptr;
  QSpinBox* torches = nullptr;
  QSpinBox* score = nullptr;
  std::array<QCheckBox*, 7> keys{};
  std::array<QLineEdit*, 10> flags{};
  QLabel* refusal = nullptr;

 private:
  QWidget* MakeCounters();
  QWidget* MakeFlags();
  editing::WorldDocument& document_;
};

}  // namespace tessaly
