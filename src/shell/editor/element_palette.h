// Every element an author can place, by category, each with its glyph and name.
#pragma once

#include <QTreeWidget>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace tessaly {

struct PaletteCategory {
  std::string name;
  std::vector<std::uint8_t> elements;
};

// The categories in the order shown; every element of the catalogue is in exactly one.
const std::vector<PaletteCategory>& PaletteCategories();
// The name an author reads: the catalogue's name, the text elements by their colour.
std::string ElementTitle(std::uint8_t element);

class ElementPalette : public QTreeWidget {
 public:
  // `colourOf` gives the colour each element's glyph is shown in.
  ElementPalette(std::function<std::uint8_t(std::uint8_t)> colourOf, QWidget* parent = nullptr);
  std::uint8_t Chosen() const { return chosen_; }
  // Marks `element` as chosen without telling anyone (the pattern changed elsewhere).
  void ShowChosen(std::uint8_t element);
  // Whenever the author chooses an element.
  std::function<void(std::uint8_t)> onChosen;

 private:
  std::uint8_t chosen_ = 0;
};

}  // namespace tessaly
