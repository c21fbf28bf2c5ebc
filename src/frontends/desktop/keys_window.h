// Options > Keys…: each game action shows its key; a click on the key takes the next key
// pressed. Two actions on one key are marked, and OK waits until none are.
#pragma once

#include <QDialog>
#include <array>
#include <functional>

#include "desktop/key_bindings.h"

class QLabel;
class QPushButton;

namespace tessaly {

class KeysWindow : public QDialog {
 public:
  KeysWindow(const KeyBindings& current, QWidget* parent = nullptr);
  // Shows `bindings` as the choice to edit.
  void Edit(const KeyBindings& bindings);
  const KeyBindings& bindings() const { return bindings_; }
  QPushButton* keyButton(GameAction action) const { return keys_[static_cast<int>(action)]; }
  QLabel* noteOf(GameAction action) const { return notes_[static_cast<int>(action)]; }
  QPushButton* okButton() const { return ok_; }
  QPushButton* defaultsButton() const { return defaults_; }
  // OK was chosen with these keys.
  std::function<void(const KeyBindings&)> onAccepted;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void StartCapture(GameAction action);
  void Show();

  KeyBindings bindings_;
  std::array<QPushButton*, kGameActionCount> keys_{};
  std::array<QLabel*, kGameActionCount> notes_{};
  QPushButton* ok_ = nullptr;
  QPushButton* defaults_ = nullptr;
  QLabel* hint_ = nullptr;
  int capturing_ = -1;
};

}  // namespace tessaly
