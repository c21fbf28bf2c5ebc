/*
 * Gathers a search and its replacement, lists the matches and reports what the author asks for;
 * searching and replacing are left to the callbacks. A request goes out through onFind, whose
 * handler can read Query() and Replacement() and give the results to Show(). Show() keeps the
 * matches in matches_, and each row stores its index there, so Chosen() can turn the current row
 * back into a match for opening or replacing.
 */
#include "desktop/editor/search_panel.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>

#include "desktop/cp437_text.h"

namespace tessaly {

namespace {

QPushButton* Button(const QString& name, const QString& caption, QWidget* parent) {
  auto* button = new QPushButton(caption, parent);
  button->setObjectName(name);
  // Inside a dialog an auto-default button could take the Enter meant for the search line or the
  // list.
  button->setAutoDefault(false);
  return button;
}

QTreeWidgetItem* ItemOf(const editing::TextMatch& match, int index) {
  const bool text = match.slot == 0;
  auto* item = new QTreeWidgetItem({QString::number(match.board),
                                    text ? QString("text") : QString::number(match.slot),
                                    text ? QString("(%1, %2)").arg(match.column).arg(match.line)
                                         : QString::number(match.line + 1),
                                    Cp437Text(match.lineText)});
  // The index into matches_ travels with the row, for Chosen() to read.
  item->setData(0, Qt::UserRole, index);
  return item;
}

}  // namespace

SearchPanel::SearchPanel(QWidget* parent) : QWidget(parent) {
  setObjectName("editorSearch");
  findText = new QLineEdit(this);
  findText->setObjectName("searchFind");
  findText->setPlaceholderText("Text to find in programs and board texts");
  replaceText = new QLineEdit(this);
  replaceText->setObjectName("searchReplace");
  replaceText->setPlaceholderText("Replace with");
  matchCase = new QCheckBox("Match case", this);
  matchCase->setObjectName("searchMatchCase");
  QPushButton* find = Button("searchFindAll", "Find", this);
  replaceOne = Button("searchReplaceOne", "Replace", this);
  replaceAll = Button("searchReplaceAll", "Replace All", this);
  summary = new QLabel(this);
  summary->setObjectName("searchSummary");
  list = new QTreeWidget(this);
  list->setObjectName("searchMatches");
  list->setHeaderLabels({"Board", "Slot", "Line", "Text"});
  list->setRootIsDecorated(false);
  list->setUniformRowHeights(true);
  list->header()->setSectionResizeMode(QHeaderView::ResizeToContents);

  auto* grid = new QGridLayout(this);
  grid->setContentsMargins(0, 0, 0, 0);
  grid->addWidget(findText, 0, 0);
  grid->addWidget(find, 0, 1);
  grid->addWidget(matchCase, 0, 2);
  grid->addWidget(replaceText, 1, 0);
  grid->addWidget(replaceOne, 1, 1);
  grid->addWidget(replaceAll, 1, 2);
  grid->addWidget(summary, 2, 0, 1, 3);
  grid->addWidget(list, 3, 0, 1, 3);

  // Shared by the Find button and Enter in the search line, so both start a search the same way.
  const auto search = [this] {
    if (onFind) onFind();
  };
  connect(find, &QPushButton::clicked, this, search);
  connect(findText, &QLineEdit::returnPressed, this, search);
  // Opening and replacing one act on the current row; without one Chosen() gives null and nothing
  // is sent.
  connect(list, &QTreeWidget::itemActivated, this, [this] {
    if (const auto* match = Chosen(); match && onOpen) onOpen(*match);
  });
  connect(replaceOne, &QPushButton::clicked, this, [this] {
    if (const auto* match = Chosen(); match && onReplaceOne) onReplaceOne(*match);
  });
  connect(replaceAll, &QPushButton::clicked, this, [this] {
    if (onReplaceAll) onReplaceAll();
  });
}

void SearchPanel::Show(std::vector<editing::TextMatch> matches) {
  // Replacing the vector ends the life of the old matches, including any reference handed to
  // onOpen or onReplaceOne, so a handler that calls Show() must be done with its match first.
  matches_ = std::move(matches);
  list->clear();
  for (std::size_t i = 0; i < matches_.size(); ++i)
    list->addTopLevelItem(ItemOf(matches_[i], static_cast<int>(i)));
  if (!matches_.empty()) {
    // Making the first match current gives Replace a target without a further click.
    list->setCurrentItem(list->topLevelItem(0));
    // The arrows choose a match and Enter opens it, straight from the search.
    if (findText->hasFocus()) list->setFocus(Qt::OtherFocusReason);
  }
  summary->setText(
      matches_.empty()
          ? QString("Not found.")
          : QString("%1 found; Enter or a double click opens one.").arg(matches_.size()));
}

editing::TextQuery SearchPanel::Query() const {
  // Both texts leave the panel as code page bytes rather than as QString.
  return {Cp437Bytes(findText->text()), matchCase->isChecked()};
}

std::string SearchPanel::Replacement() const {
  return Cp437Bytes(replaceText->text());
}

// The pointer leads into matches_ and holds only until the next Show(). Null means no row is
// current or its index is out of range.
const editing::TextMatch* SearchPanel::Chosen() const {
  const QTreeWidgetItem* item = list->currentItem();
  if (!item) return nullptr;
  const int index = item->data(0, Qt::UserRole).toInt();
  return index >= 0 && index < static_cast<int>(matches_.size()) ? &matches_[index] : nullptr;
}

void SearchPanel::Focus() {
  findText->setFocus(Qt::ShortcutFocusReason);
  // With the old text selected, typing replaces it at once.
  findText->selectAll();
}

}  // namespace tessaly
