// frmAbout: names the product.
#pragma once

#include <QWidget>

class QLabel;
class QPushButton;

namespace tessaly {

class AboutWindow : public QWidget {
 public:
  explicit AboutWindow(QWidget* parent = nullptr);
  QLabel* Label1 = nullptr;
  QPushButton* Command1 = nullptr;
};

}  // namespace tessaly
