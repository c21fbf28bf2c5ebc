/*
 * Builds two rows of foreground swatches and one of backgrounds, and keeps the chosen pair packed
 * in one byte. A click replaces its own half of the byte and goes through Pick, which shows the
 * colour and then calls onPicked. ShowColour alone moves the marks without calling back, because
 * setChecked does not emit clicked.
 */
#include "desktop/editor/colour_picker.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QLabel>
#include <QToolButton>

#include "editing/colour_names.h"
#include "pixels/palette.h"

namespace tessaly {

namespace {

QToolButton* Swatch(int colour, const QString& role, QWidget* parent) {
  auto* button = new QToolButton(parent);
  const Rgb rgb = kPalette[static_cast<std::size_t>(colour)];
  button->setObjectName(QString("%1Colour%2").arg(role).arg(colour));
  button->setCheckable(true);
  button->setFixedSize(18, 18);
  button->setFocusPolicy(Qt::NoFocus);
  button->setToolTip(
      QString("%1 %2").arg(role, QString::fromStdString(editing::ColourWord(colour))));
  button->setStyleSheet(QString("QToolButton { background: rgb(%1,%2,%3); border: 1px solid gray; }"
                                "QToolButton:checked { border: 3px solid white; }")
                            .arg(rgb.red)
                            .arg(rgb.green)
                            .arg(rgb.blue));
  return button;
}

}  // namespace

ColourPicker::ColourPicker(QWidget* parent) : QWidget(parent) {
  setObjectName("editorColours");
  auto* grid = new QGridLayout(this);
  grid->setSpacing(2);
  grid->addWidget(new QLabel("Colour", this), 0, 0, 1, 8);
  // Each group is exclusive, so checking one swatch unchecks the last one of the same kind.
  auto* foregrounds = new QButtonGroup(this);
  auto* backgrounds = new QButtonGroup(this);
  for (int c = 0; c < 16; ++c) {
    foreground_.push_back(Swatch(c, "foreground", this));
    foregrounds->addButton(foreground_.back());
    grid->addWidget(foreground_.back(), 1 + c / 8, c % 8);
    // Keeps the upper four bits: from 0x1F, picking 4 gives 0x14.
    connect(foreground_.back(), &QToolButton::clicked, this,
            [this, c] { Pick(static_cast<std::uint8_t>((colour_ & 0xF0) | c)); });
  }
  grid->addWidget(new QLabel("Background", this), 3, 0, 1, 8);
  for (int c = 0; c < 8; ++c) {
    background_.push_back(Swatch(c, "background", this));
    backgrounds->addButton(background_.back());
    grid->addWidget(background_.back(), 4, c);
    // The mask 0x8F keeps the foreground and the top bit: from 0x0F, picking 1 gives 0x1F.
    connect(background_.back(), &QToolButton::clicked, this,
            [this, c] { Pick(static_cast<std::uint8_t>((colour_ & 0x8F) | (c << 4))); });
  }
  ShowColour(colour_);
}

void ColourPicker::ShowColour(std::uint8_t colour) {
  colour_ = colour;
  foreground_[colour % 16]->setChecked(true);
  // The top bit has no swatch and is dropped here, though colour_ keeps it: 0x9E marks background
  // 1 and foreground 14.
  background_[(colour / 16) % 8]->setChecked(true);
}

void ColourPicker::Pick(std::uint8_t colour) {
  ShowColour(colour);
  if (onPicked) onPicked(colour_);
}

}  // namespace tessaly
