// Every element an author can place, by the editing model's categories, each with its
// glyph in its default colour and its name.
#pragma once

#include <QTreeWidget>
#include <cstdint>
#include <functional>

namespace tessaly {

class ElementPalette : public QTreeWidget {
 public:
  explicit ElementPalette(QWidget* parent = nullptr);
  std::uint8_t Chosen() const { return chosen_; }
  // Marks `element` as chosen without telling anyone (the pattern changed elsewhere).
  void ShowChosen(std::uint8_t element);
  // Whenever the author chooses an element.
  std::function<void(std::uint8_t)> onChosen;

 private:
  std::uint8_t chosen_ = 0;
};

}  // namespace tessaly
