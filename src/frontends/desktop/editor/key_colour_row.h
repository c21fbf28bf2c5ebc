// The seven key colours by name, for a key or a door: choosing one sets the colour the
// element needs, so the key of that name opens the door.
#pragma once

#include <QWidget>
#include <functional>
#include <vector>

class QPushButton;

namespace tessaly {

class KeyColourRow : public QWidget {
 public:
  explicit KeyColourRow(QWidget* parent = nullptr);
  // Marks key colour `key` (1..7, 0 for none) as chosen without telling anyone.
  void ShowKey(int key);
  QPushButton* Button(int key) const { return buttons_[static_cast<std::size_t>(key - 1)]; }
  std::function<void(int key)> onChosen;

 private:
  std::vector<QPushButton*> buttons_;
};

}  // namespace tessaly
