/*
 * Turns the game's requests for boxes and files into modal Qt dialogs and waits for the answer.
 * OpenFile and SaveFile share Run, which builds the dialog from the game's filter text and gives
 * back the chosen path in the file system's encoding. The folder of the last choice is kept
 * between calls and starts the next dialog.
 */
#include "desktop/qt_dialogs.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>

namespace tessaly {

namespace {

QString Text(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// The extension of the filter's pattern ("*.sav" gives "sav"), empty when it has none.
QString PatternExtension(const QString& pattern) {
  // A pattern with a second star, such as "*.*" or "*.sav *.txt", names no single extension and
  // gives none.
  return pattern.startsWith("*.") && pattern.count(QChar('*')) == 1 ? pattern.mid(2) : QString();
}

}  // namespace

QString QtNameFilter(std::string_view filter) {
  const QString whole = Text(filter);
  const qsizetype bar = whole.indexOf('|');
  if (bar < 0) return whole;
  const QString description = whole.left(bar);
  const QString pattern = whole.mid(bar + 1);
  // "Saved games (*.sav)|*.sav" gives "Saved games (*.sav)", and so does "Saved games|*.sav" by
  // the line below.
  if (description.endsWith("(" + pattern + ")", Qt::CaseInsensitive)) return description;
  return description + " (" + pattern + ")";
}

std::unique_ptr<QFileDialog> MakeFileDialog(QWidget* parent, std::string_view title,
                                            std::string_view filter, bool save,
                                            const QString& folder) {
  auto dialog = std::make_unique<QFileDialog>(parent, Text(title), folder);
  dialog->setOption(QFileDialog::DontUseNativeDialog);
  dialog->setNameFilter(QtNameFilter(filter));
  // Name filters compare without regard to case unless told otherwise.
  dialog->setFilter(dialog->filter() & ~QDir::CaseSensitive);
  if (save) {
    dialog->setAcceptMode(QFileDialog::AcceptSave);
    dialog->setFileMode(QFileDialog::AnyFile);
    const qsizetype bar = Text(filter).indexOf('|');
    // The suffix is what Qt adds to a name typed without one; a filter with no bar adds nothing.
    dialog->setDefaultSuffix(bar < 0 ? QString() : PatternExtension(Text(filter).mid(bar + 1)));
  } else {
    dialog->setAcceptMode(QFileDialog::AcceptOpen);
    dialog->setFileMode(QFileDialog::ExistingFile);
  }
  return dialog;
}

std::unique_ptr<QMessageBox> MakeMessageBox(QWidget* parent, std::string_view title,
                                            std::string_view text) {
  auto box = std::make_unique<QMessageBox>(QMessageBox::Warning, Text(title), Text(text),
                                           QMessageBox::Ok, parent);
  return box;
}

void QtDialogs::MessageBox(std::string_view title, std::string_view text) {
  MakeMessageBox(parent_, title, text)->exec();
}

std::string QtDialogs::OpenFile(std::string_view title, std::string_view filter) {
  return Run(title, filter, false);
}

std::string QtDialogs::SaveFile(std::string_view title, std::string_view filter) {
  return Run(title, filter, true);
}

std::string QtDialogs::Run(std::string_view title, std::string_view filter, bool save) {
  auto dialog = MakeFileDialog(parent_, title, filter, save, folder_);
  // An empty string tells the game that nothing was chosen; the remembered folder then stays as it
  // was.
  if (dialog->exec() != QDialog::Accepted || dialog->selectedFiles().isEmpty()) return {};
  const QString path = dialog->selectedFiles().front();
  folder_ = QFileInfo(path).absolutePath();
  return QFile::encodeName(path).toStdString();
}

}  // namespace tessaly
