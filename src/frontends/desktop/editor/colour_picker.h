// The colour of the pattern: one of the 16 foreground colours on one of the 8 background
// colours, shown as swatches in the game's palette.
#pragma once

#include <QWidget>
#include <cstdint>
#include <functional>
#include <vector>

class QToolButton;

namespace tessaly {

class ColourPicker : public QWidget {
 public:
  explicit ColourPicker(QWidget* parent = nullptr);
  // Foreground in the low four bits, background in the next three.
  std::uint8_t Colour() const { return colour_; }
  // Shows `colour` as chosen without telling anyone.
  void ShowColour(std::uint8_t colour);
  QToolButton* ForegroundButton(int colour) const { return foreground_[colour]; }
  QToolButton* BackgroundButton(int colour) const { return background_[colour]; }
  // Whenever the author picks a colour.
  std::function<void(std::uint8_t)> onPicked;

 private:
  void Pick(std::uint8_t colour);
  std::vector<QToolButton*> foreground_;
  std::vector<QToolButton*> background_;
  std::uint8_t colour_ = 0x0F;
};

}  // namespace tessaly
