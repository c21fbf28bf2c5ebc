// An object's or a scroll's program in a text editor: line numbers, highlighting, and the
// checker's findings for the program shown on their lines as it is typed. Says which other
// creatures share (are bound to) the program.
#pragma once

#include <QDialog>

class QCheckBox;
class QComboBox;
class QLabel;
class QListWidget;
class QTimer;

namespace tessaly::editing {
class WorldDocument;
}

namespace tessaly {

class ProgramTextEdit;

class ProgramEditor : public QDialog {
 public:
  ProgramEditor(editing::WorldDocument& document, int board, int slot, QWidget* parent = nullptr);
  // Sets the program; a refusal is shown in the editor, which stays open.
  void accept() override;
  // Checks the text as it stands now (typing does it after a short pause).
  void Recheck();
  // Shows a line (from 0, as findings number them) with the cursor on it.
  void GoToLine(int line);

  ProgramTextEdit* text = nullptr;
  // Another creature's program to share instead: choosing one puts its text here, and OK
  // binds the two.
  QComboBox* bindTo = nullptr;
  QListWidget* findings = nullptr;
  QLabel* sharing = nullptr;
  QCheckBox* changeSharers = nullptr;
  QLabel* refusal = nullptr;

 private:
  void OfferPrograms();

  editing::WorldDocument& document_;
  int board_;
  int slot_;
  QTimer* pause_;
};

}  // namespace tessaly
