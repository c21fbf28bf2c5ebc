// Pieces the editor's dialogs share: the line that says why a change was refused, and the
// OK and Cancel buttons.
#pragma once

#include <QDialogButtonBox>
#include <QString>

class QDialog;
class QLabel;

namespace tessaly {

// A label for refusals, empty and hidden until one comes.
QLabel* MakeRefusalLine(QWidget* parent);
void ShowRefusal(QLabel* line, const QString& reason);
// OK and Cancel, wired to the dialog's accept and reject.
QDialogButtonBox* MakeOkCancel(QDialog* dialog);

}  // namespace tessaly
