// The game's message boxes and file dialogs as Qt's own widgets.
#pragma once

#include <QString>
#include <memory>

#include "state/platform_seams.h"

class QFileDialog;
class QMessageBox;
class QWidget;

namespace tessaly {

// "Description|pattern" as a Qt name filter. Qt takes the patterns from the last
// parentheses, so a description that already names its pattern is used as it stands.
QString QtNameFilter(std::string_view filter);
// One existing file to open, or a file to save (".sav" or the filter's extension added to
// a name typed without one, overwriting confirmed). Qt's own dialog, whose filters match
// extensions in any letter case.
std::unique_ptr<QFileDialog> MakeFileDialog(QWidget* parent, std::string_view title,
                                            std::string_view filter, bool save,
                                            const QString& folder);
std::unique_ptr<QMessageBox> MakeMessageBox(QWidget* parent, std::string_view title,
                                            std::string_view text);

class QtDialogs : public Dialogs {
 public:
  explicit QtDialogs(QWidget* parent) : parent_(parent) {}
  void MessageBox(std::string_view title, std::string_view text) override;
  std::string OpenFile(std::string_view title, std::string_view filter) override;
  std::string SaveFile(std::string_view title, std::string_view filter) override;

 private:
  std::string Run(std::string_view title, std::string_view filter, bool save);
  QWidget* parent_;
  // The next dialog opens where the last one chose a file.
  QString folder_;
};

}  // namespace tessaly
