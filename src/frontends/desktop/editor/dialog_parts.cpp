/*
 * Makes the refusal line and the buttons that the editor's dialogs put below their own content.
 */
#include "desktop/editor/dialog_parts.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QLabel>

namespace tessaly {

QLabel* MakeRefusalLine(QWidget* parent) {
  auto* line = new QLabel(parent);
  line->setWordWrap(true);
  line->setStyleSheet(QStringLiteral("color: #b00020"));
  line->hide();
  return line;
}

void ShowRefusal(QLabel* line, const QString& reason) {
  line->setText(reason);
  // An empty reason hides the line again, so it takes no room.
  line->setVisible(!reason.isEmpty());
}

QDialogButtonBox* MakeOkCancel(QDialog* dialog) {
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, dialog);
  // accept is virtual, so a dialog that overrides it gets its own version called.
  QObject::connect(buttons, &QDialogButtonBox::accepted, dialog, &QDialog::accept);
  QObject::connect(buttons, &QDialogButtonBox::rejected, dialog, &QDialog::reject);
  return buttons;
}

}  // namespace tessaly
