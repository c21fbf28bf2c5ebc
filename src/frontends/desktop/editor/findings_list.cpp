/*
 * Shows one row per finding and passes the author's actions out through onCheck and onChosen; it
 * runs no check itself. Show() keeps the findings beside their texts, and a row's number is the
 * index that leads back to the finding.
 */
#include "desktop/editor/findings_list.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace tessaly {

FindingsList::FindingsList(QWidget* parent)
    : QWidget(parent),
      list_(new QListWidget(this)),
      check_(new QPushButton("Check World", this)),
      world_(new QLabel(this)) {
  world_->setObjectName("editorFindingsWorld");
  setObjectName("editorFindings");
  list_->setObjectName("editorFindingList");
  list_->setFocusPolicy(Qt::ClickFocus);
  list_->setWordWrap(true);
  check_->setObjectName("editorCheck");
  check_->setFocusPolicy(Qt::NoFocus);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  auto* top = new QHBoxLayout;
  top->addWidget(check_);
  top->addWidget(world_, 1);
  layout->addLayout(top);
  layout->addWidget(list_);
  connect(check_, &QPushButton::clicked, this, [this] {
    if (onCheck) onCheck();
  });
  // The hint and the all-clean line are rows too, but findings_ is empty while they show, so row 0
  // fails the range test and nothing is sent.
  connect(list_, &QListWidget::itemActivated, this, [this](QListWidgetItem* item) {
    const int row = list_->row(item);
    if (row >= 0 && row < static_cast<int>(findings_.size()) && onChosen) onChosen(findings_[row]);
  });
  // A click is passed on as an activation, so mouse and keyboard share the handler above.
  connect(list_, &QListWidget::itemClicked, list_, &QListWidget::itemActivated);
}

void FindingsList::ShowWorldName(const QString& name) {
  world_->setText(QString("Findings of %1, checked after each change").arg(name));
}

void FindingsList::Reset() {
  findings_.clear();
  list_->clear();
  auto* hint = new QListWidgetItem(
      "Check World (Ctrl+K) lists what would go wrong in play; choosing a finding goes there.",
      list_);
  hint->setFlags(Qt::ItemIsEnabled);
}

// Row n must stand for findings[n], so `texts` needs one entry per finding, in the same order.
void FindingsList::Show(std::vector<Finding> findings, const QStringList& texts) {
  findings_ = std::move(findings);
  list_->clear();
  for (const QString& text : texts) list_->addItem(text);
  if (findings_.empty()) {
    auto* clean = new QListWidgetItem("The world checks clean.", list_);
    clean->setFlags(Qt::ItemIsEnabled);
  }
}

}  // namespace tessaly
