#include "shell/editor/element_palette.h"

#include <QHeaderView>
#include <QPixmap>

#include "format/catalogue.h"
#include "shell/editor/board_picture.h"

namespace tessaly {

namespace {

constexpr int kElementRole = Qt::UserRole;

// The glyph an element is known by; the text elements show a letter.
std::uint8_t PaletteGlyph(std::uint8_t element) {
  if (IsTextElement(element)) return 'A';
  if (element == kEmpty) return 32;
  return GlyphOf[element];
}

QIcon ElementIcon(std::uint8_t element, std::uint8_t colour) {
  QImage cell = IsTextElement(element)
                    ? CellPicture(PaletteGlyph(element), 15,
                                  element == kWhiteText ? 0 : element - kBlueText + 1)
                    : CellPicture(PaletteGlyph(element), colour % 16, colour / 16 % 8);
  return QIcon(QPixmap::fromImage(cell.scaled(cell.size() * 2)));
}

}  // namespace

const std::vector<PaletteCategory>& PaletteCategories() {
  static const std::vector<PaletteCategory> categories = {
      {"Items", {kAmmo, kTorch, kGem, kKey, kDoor, kScroll, kEnergizer, kBomb}},
      {"Creatures",
       {kBear, kRuffian, kObject, kSlime, kShark, kSpinningGun, kPusher, kLion, kTiger, kHead,
        kSegment, kBullet, kStar}},
      {"Terrain",
       {kEmpty, kWater, kForest, kSolid, kNormal, kBreakable, kBoulder, kSliderNS, kSliderEW, kFake,
        kInvisible, kBlinkWall, kLine, kRicochet}},
      {"The rest",
       {kPlayer, kPassage, kDuplicator, kTransporter, kClockwise, kCounter, 47, 48, 49, 50, 51, 52,
        53}},
  };
  return categories;
}

std::string ElementTitle(std::uint8_t element) {
  if (IsTextElement(element)) {
    const int colour = element - kBlueText + 1;
    return std::string(ColorName(colour)) + " text";
  }
  return std::string(ElementName(element));
}

ElementPalette::ElementPalette(std::function<std::uint8_t(std::uint8_t)> colourOf, QWidget* parent)
    : QTreeWidget(parent) {
  setObjectName("editorPalette");
  setHeaderHidden(true);
  setIconSize(QSize(2 * 10, 2 * 18));
  setRootIsDecorated(true);
  // The keyboard belongs to the board; the palette is chosen from with the mouse.
  setFocusPolicy(Qt::ClickFocus);
  for (const PaletteCategory& category : PaletteCategories()) {
    auto* group = new QTreeWidgetItem(this, {QString::fromStdString(category.name)});
    group->setFlags(Qt::ItemIsEnabled);
    for (std::uint8_t element : category.elements) {
      auto* item = new QTreeWidgetItem(group, {QString::fromStdString(ElementTitle(element))});
      item->setIcon(0, ElementIcon(element, colourOf(element)));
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
