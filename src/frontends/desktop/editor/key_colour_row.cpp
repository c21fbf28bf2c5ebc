/*
 * Builds a checkable button for each key colour, numbered from 1, and reports a click through
 * onChosen with that number. The buttons form no exclusive group, so ShowKey() is what leaves a
 * single one marked.
 */
#include "desktop/editor/key_colour_row.h"

#include <QGridLayout>
#include <QLabel>
#include <QPushButton>

#include "editing/colour_names.h"
#include "pixels/palette.h"

namespace tessaly {

KeyColourRow::KeyColourRow(QWidget* parent) : QWidget(parent) {
  setObjectName("editorKeyColours");
  auto* grid = new QGridLayout(this);
  grid->setContentsMargins(0, 0, 0, 0);
  grid->setSpacing(2);
  grid->addWidget(new QLabel("Key colour", this), 0, 0, 1, 4);
  for (int key = 1; key <= editing::kKeyColours; ++key) {
    QString name = QString::fromStdString(editing::KeyColourName(key));
    name[0] = name[0].toUpper();
    auto* button = new QPushButton(name, this);
    button->setObjectName(QString("keyColour%1").arg(key));
    button->setCheckable(true);
    button->setFocusPolicy(Qt::NoFocus);
    // Key 1 takes palette entry 9 and key 7 entry 15.
    const Rgb rgb = kPalette[static_cast<std::size_t>(key + 8)];
    button->setStyleSheet(QString("QPushButton { color: rgb(%1,%2,%3); background: black; }"
                                  "QPushButton:checked { border: 2px solid white; }")
                              .arg(rgb.red)
                              .arg(rgb.green)
                              .arg(rgb.blue));
    // Four to a row below the caption: key 4 lands in row 1, column 3, and key 5 in row 2, column
    // 0.
    grid->addWidget(button, 1 + (key - 1) / 4, (key - 1) % 4);
    buttons_.push_back(button);
    connect(button, &QPushButton::clicked, this, [this, key] {
      if (onChosen) onChosen(key);
    });
  }
}

void KeyColourRow::ShowKey(int key) {
  // setChecked does not emit clicked, so onChosen stays silent here; key 0 matches no button and
  // clears them all.
  for (int k = 1; k <= editing::kKeyColours; ++k) Button(k)->setChecked(k == key);
}

}  // namespace tessaly
