// frmDebug: one creature record of any board, live, refreshed ten times a second.
#pragma once

#include <QWidget>
#include <functional>
#include <string>

class QCheckBox;
class QLabel;
class QPlainTextEdit;
class QScrollBar;
class QTimer;

namespace tessaly {

struct Game;

class DebugWindow : public QWidget {
 public:
  explicit DebugWindow(Game& game, QWidget* parent = nullptr);
  // Refreshes the whole display from the chosen board and slot.
  void changescroll();

  QPlainTextEdit* Text1 = nullptr;
  QPlainTextEdit* Text2 = nullptr;
  QLabel* Label1 = nullptr;
  QLabel* Label2 = nullptr;
  QLabel* Label3 = nullptr;
  QLabel* Label4 = nullptr;
  QScrollBar* HScroll1 = nullptr;
  QScrollBar* HScroll2 = nullptr;
  QCheckBox* Check1 = nullptr;
  QTimer* Timer1 = nullptr;
  // The game was changed from here, between passes.
  std::function<void()> onChanged;

 protected:
  void showEvent(QShowEvent* event) override;
  void hideEvent(QHideEvent* event) override;

 private:
  void Layout();
  // Text is replaced only when it changed, so the reader's scroll position holds.
  static void SetTextKept(QPlainTextEdit& box, std::string& shown, const std::string& text);
  Game& game_;
  std::string codeShown_;
  std::string fieldsShown_;
};

}  // namespace tessaly
