// frmCheat: the one-line command window that suspends the game while it is open.
#pragma once

#include <QWidget>
#include <functional>
#include <string>

class QLineEdit;

namespace tessaly {

struct Game;

class CheatWindow : public QWidget {
 public:
  explicit CheatWindow(Game& game, QWidget* parent = nullptr);
  // Shows the window with its text box emptied and takes the keyboard.
  void Open();
  QLineEdit* Text1 = nullptr;
  // The window closed: `typed` is the command carried out, empty when none was.
  std::function<void(const std::string& typed)> onClosed;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  // Every way of closing ends the suspension, or the game would stay frozen.
  void Finish(const std::string& typed);
  Game& game_;
};

}  // namespace tessaly
