/*
 * Holds the board's creatures in rows_ and shows those of the chosen kind in a list. Show replaces
 * the rows and rebuilds the kinds, then Fill rebuilds the list; choosing another kind runs Fill
 * alone. Each list item carries an index into rows_, which RowOf turns back into the creature
 * passed to onChosen or onEdit. While either widget is being rebuilt, showing_ is set so that its
 * signals are not taken for the user's choice.
 */
#include "desktop/editor/creature_list_panel.h"

#include <QComboBox>
#include <QHeaderView>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <set>

#include "desktop/cp437_text.h"

namespace tessaly {

namespace {
const QString kAllKinds = "All kinds";
}  // namespace

CreatureListPanel::CreatureListPanel(QWidget* parent)
    : QWidget(parent), kinds_(new QComboBox(this)), list_(new QTreeWidget(this)) {
  setObjectName("editorCreatures");
  kinds_->setObjectName("editorCreatureKinds");
  list_->setObjectName("editorCreatureList");
  list_->setHeaderLabels({"Slot", "Kind", "Name", "Place", "Cycle"});
  list_->setRootIsDecorated(false);
  list_->setUniformRowHeights(true);
  list_->setFocusPolicy(Qt::ClickFocus);
  list_->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(kinds_);
  layout->addWidget(list_, 1);
  connect(kinds_, &QComboBox::currentIndexChanged, this, [this] {
    if (!showing_) Fill();
  });
  connect(list_, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem* item) {
    // The current item can also become null, as when the list is emptied; that chooses nothing.
    if (showing_ || !item || !onChosen) return;
    if (const auto* row = RowOf(item->data(0, Qt::UserRole).toInt())) onChosen(*row);
  });
  connect(list_, &QTreeWidget::itemDoubleClicked, this, [this](QTreeWidgetItem* item) {
    if (!onEdit) return;
    if (const auto* row = RowOf(item->data(0, Qt::UserRole).toInt())) onEdit(*row);
  });
}

// The pointer leads into rows_, so it is good until Show replaces them.
const editing::CreatureRow* CreatureListPanel::RowOf(int index) const {
  return index >= 0 && index < static_cast<int>(rows_.size()) ? &rows_[index] : nullptr;
}

void CreatureListPanel::Show(std::vector<editing::CreatureRow> rows) {
  // Returning here also keeps the list's current item and scroll position, which a rebuild would
  // lose.
  if (rows == rows_) return;  // most changes leave the creatures as they were
  rows_ = std::move(rows);
  showing_ = true;
  const QString kept = kinds_->currentText();
  // The set removes duplicates and sorts the kinds.
  std::set<QString> kinds;
  for (const editing::CreatureRow& row : rows_) kinds.insert(QString::fromStdString(row.kind));
  kinds_->clear();
  kinds_->addItem(kAllKinds);
  for (const QString& kind : kinds) kinds_->addItem(kind);
  // If the kind is gone, findText gives -1 and the choice falls back to entry 0, all kinds.
  kinds_->setCurrentIndex(std::max(0, kinds_->findText(kept)));
  showing_ = false;
  Fill();
}

void CreatureListPanel::Fill() {
  showing_ = true;
  list_->clear();
  const QString kind = kinds_->currentText();
  for (std::size_t i = 0; i < rows_.size(); ++i) {
    const editing::CreatureRow& row = rows_[i];
    if (kind != kAllKinds && QString::fromStdString(row.kind) != kind) continue;
    auto* item = new QTreeWidgetItem(
        list_, {QString::number(row.slot), QString::fromStdString(row.kind), Cp437Text(row.name),
                QString("(%1, %2)").arg(row.x).arg(row.y), QString::number(row.cycle)});
    // The index in rows_, not the line in the list: under a filter the first line may be rows_[4].
    item->setData(0, Qt::UserRole, static_cast<int>(i));
  }
  showing_ = false;
}

}  // namespace tessaly
