// Search across the world: a text found in every program and board text, the matches listed
// by board, slot and line; Replace changes the chosen match or all of them.
#pragma once

#include <QWidget>
#include <functional>
#include <string>
#include <vector>

#include "editing/text_search.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTreeWidget;

namespace tessaly {

class SearchPanel : public QWidget {
 public:
  explicit SearchPanel(QWidget* parent = nullptr);
  // The matches of the last search, listed.
  void Show(std::vector<editing::TextMatch> matches);
  editing::TextQuery Query() const;
  std::string Replacement() const;
  const std::vector<editing::TextMatch>& Matches() const { return matches_; }
  // The match chosen in the list, if any.
  const editing::TextMatch* Chosen() const;
  // Ready for a search: the text field has the keys.
  void Focus();

  QLineEdit* findText = nullptr;
  QLineEdit* replaceText = nullptr;
  QCheckBox* matchCase = nullptr;
  QTreeWidget* list = nullptr;
  QPushButton* replaceOne = nullptr;
  QPushButton* replaceAll = nullptr;
  QLabel* summary = nullptr;

  std::function<void()> onFind;
  std::function<void(const editing::TextMatch&)> onOpen;
  std::function<void(const editing::TextMatch&)> onReplaceOne;
  std::function<void()> onReplaceAll;

 private:
  std::vector<editing::TextMatch> matches_;
};

}  // namespace tessaly
