// The checker's findings over the whole world; choosing one goes to its place.
#pragma once

#include <QWidget>
#include <functional>
#include <vector>

#include "checker/finding.h"

class QLabel;
class QListWidget;
class QPushButton;

namespace tessaly {

class FindingsList : public QWidget {
 public:
  explicit FindingsList(QWidget* parent = nullptr);
  // The findings with the line each is shown as; an empty list says the world checks clean.
  void Show(std::vector<Finding> findings, const QStringList& texts);
  // Names the file the findings are of, as the world is saved.
  void ShowWorldName(const QString& name);
  // Nothing checked yet: the list says what Check World does.
  void Reset();
  const std::vector<Finding>& Findings() const { return findings_; }
  QListWidget* list() const { return list_; }
  QPushButton* checkButton() const { return check_; }

  std::function<void()> onCheck;
  std::function<void(const Finding&)> onChosen;

 private:
  QListWidget* list_;
  QPushButton* check_;
  QLabel* world_;
  std::vector<Finding> findings_;
};

}  // namespace tessaly
