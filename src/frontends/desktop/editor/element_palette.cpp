/*
 * Shows the elements as a tree, grouped by category, each with a small picture of its glyph and
 * colour. Each element's item carries its number as item data: a click reads it back and passes it
 * to onChosen, while ShowChosen goes the other way and finds the item for a number. Both record
 * the number in chosen_, but only a click calls onChosen, so the owner can show a choice without
 * being told of it again.
 */
#include "desktop/editor/element_palette.h"

#include <QHeaderView>
#include <QPixmap>

#include "desktop/editor/board_picture.h"
#include "editing/element_defaults.h"
#include "format/catalogue.h"

namespace tessaly {

namespace {

constexpr int kElementRole = Qt::UserRole;

// The glyph an element is known by; the text elements show a letter.
std::uint8_t PaletteGlyph(std::uint8_t element) {
  if (IsTextElement(element)) return 'A';
  if (element == kEmpty) return 32;
  // An object shows its character, which its creature holds.
  if (element == kObject) return editing::DefaultCreature(kObject, 1, 1).P1;
  return GlyphOf[element];
}

// A colour holds two parts, the low four bits and the three above them: 158 gives 14 and 1, its
// top bit dropped. Text elements ignore `colour` and take theirs from their place after kBlueText,
// which itself gives 1; white is the exception with 0.
QIcon ElementIcon(std::uint8_t element, std::uint8_t colour) {
  QImage cell = IsTextElement(element)
                    ? CellPicture(PaletteGlyph(element), 15,
                                  element == kWhiteText ? 0 : element - kBlueText + 1)
                    : CellPicture(PaletteGlyph(element), colour % 16, colour / 16 % 8);
  return QIcon(QPixmap::fromImage(cell));
}

}  // namespace

ElementPalette::ElementPalette(QWidget* parent) : QTreeWidget(parent) {
  setObjectName("editorPalette");
  setHeaderHidden(true);
  setIconSize(QSize(10, 18));
  setRootIsDecorated(true);
  // Wide enough for the longest name beside its glyph.
  setMinimumWidth(170);
  // The keyboard belongs to the board; the palette is chosen from with the mouse.
  setFocusPolicy(Qt::ClickFocus);
  for (const auto category :
       {editing::ElementCategory::kItems, editing::ElementCategory::kCreatures,
        editing::ElementCategory::kTerrain, editing::ElementCategory::kOther}) {
    const QString name = QString::fromStdString(editing::CategoryName(category));
    auto* group = new QTreeWidgetItem(this, {name});
    // Enabled but not selectable, so a heading cannot be highlighted as if it were an element. A
    // click on it still arrives below, where its missing data makes the handler return.
    group->setFlags(Qt::ItemIsEnabled);
    for (std::uint8_t element : editing::PaletteElements(category)) {
      const QString title = QString::fromStdString(editing::ElementTitle(element));
      auto* item = new QTreeWidgetItem(group, {title});
      item->setIcon(0, ElementIcon(element, editing::DefaultColor(element)));
      item->setData(0, kElementRole, element);
    }
  }
  expandAll();
  connect(this, &QTreeWidget::itemClicked, this, [this](QTreeWidgetItem* item) {
    const QVariant element = item->data(0, kElementRole);
    if (!element.isValid()) return;
    chosen_ = static_cast<std::uint8_t>(element.toUInt());
    if (onChosen) onChosen(chosen_);
  });
}

// Only the items under the headings are compared, as a heading's missing data would read as 0. An
// element that is not in the tree is still recorded in chosen_, but the highlighted item stays as
// it was.
void ElementPalette::ShowChosen(std::uint8_t element) {
  chosen_ = element;
  for (int g = 0; g < topLevelItemCount(); ++g) {
    QTreeWidgetItem* group = topLevelItem(g);
    for (int i = 0; i < group->childCount(); ++i)
      if (group->child(i)->data(0, kElementRole).toUInt() == element)
        setCurrentItem(group->child(i));
  }
}

}  // namespace tessaly
