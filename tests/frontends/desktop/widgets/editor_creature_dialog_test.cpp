// The creature dialog: a creature's fields by meaning, set through the editor's model.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>

#include "desktop/editor/creature_dialog.h"
#include "editing/board_editing.h"
#include "editing/creature_editing.h"
#include "editing/tile_editing.h"
#include "editing/undo.h"
#include "format/catalogue.h"
#include "support/result_checks.h"

namespace tessaly {
namespace {

using editing::WorldDocument;

// A new world with one creature of the given element at (5, 5) on board 2. The player has slot 1
// of that board, so the creature plotted is in slot 2, which is what the tests hand to the dialog.
struct Placed {
  explicit Placed(std::uint8_t element) {
    EXPECT_TRUE(testing::Succeeded(editing::AddBoard(*document, "Vault")));
    EXPECT_TRUE(testing::Succeeded(
        editing::Plot(*document, 2, 5, 5, editing::TileContent{element, 15, {}})));
  }
  // This initialiser runs before the constructor's body, which already edits the document,
  // although it is written below it.
  std::unique_ptr<WorldDocument> document = WorldDocument::NewWorld();
  // Looks the creature up at each call, so a test reads what the dialog has just written.
  const Creature& creature() const { return document->game().creature(2, 2); }
};

TEST(CreatureDialog, EachKindOfFieldHasItsOwnEditor) {
  struct Case {
    std::uint8_t element;
    const char* field;
    const char* editor;
  };
  for (const Case c :
       {Case{kLion, "Intelligence", "QSpinBox"}, Case{kLion, "Cycle", "QSpinBox"},
        Case{kPassage, "Destination", "QComboBox"}, Case{kTransporter, "Direction", "QComboBox"},
        Case{kBullet, "Owner", "QComboBox"}, Case{kObject, "Locked", "QCheckBox"},
        Case{kObject, "Character", "QSpinBox"}}) {
    Placed placed(c.element);
    CreatureDialog dialog(*placed.document, 2, 2);
    QWidget* editor = dialog.Editor(c.field);
    ASSERT_TRUE(editor) << c.field;
    // Asks Qt's meta-object by class name, so a class derived from the named one passes too.
    EXPECT_TRUE(editor->inherits(c.editor)) << c.field;
  }
}

TEST(CreatureDialog, APassagesDestinationIsChosenFromTheBoards) {
  Placed placed(kPassage);
  CreatureDialog dialog(*placed.document, 2, 2);
  auto* destination = static_cast<QComboBox*>(dialog.Editor("Destination"));
  ASSERT_EQ(destination->count(), 3);
  EXPECT_EQ(destination->itemText(2), "3: Vault");
  destination->setCurrentIndex(2);
  dialog.accept();
  EXPECT_EQ(placed.creature().P3, 2);  // board 3, kept from 0
  EXPECT_EQ(editing::UndoLabel(*placed.document), "Change creature");
}

TEST(CreatureDialog, NumbersDirectionsAndTogglesAreSet) {
  Placed tiger(kTiger);
  {
    CreatureDialog dialog(*tiger.document, 2, 2);
    static_cast<QSpinBox*>(dialog.Editor("Intelligence"))->setValue(7);
    static_cast<QSpinBox*>(dialog.Editor("Cycle"))->setValue(1);
    dialog.accept();
  }
  EXPECT_EQ(tiger.creature().P1, 7);
  EXPECT_EQ(tiger.creature().Cycle, 1);
  EXPECT_EQ(tiger.creature().ID, kTiger);

  Placed pusher(kPusher);
  {
    CreatureDialog dialog(*pusher.document, 2, 2);
    auto* direction = static_cast<QComboBox*>(dialog.Editor("Direction"));
    // Chosen by its text, so the order of the list does not matter; a missing "North" would give
    // -1 and leave nothing selected.
    direction->setCurrentIndex(direction->findText("North"));
    dialog.accept();
  }
  // Rows are counted downwards, so north is a step of -1 in Y and none in X.
  EXPECT_EQ(pusher.creature().Ystep, -1);
  EXPECT_EQ(pusher.creature().Xstep, 0);

  Placed object(kObject);
  {
    CreatureDialog dialog(*object.document, 2, 2);
    static_cast<QCheckBox*>(dialog.Editor("Locked"))->setChecked(true);
    static_cast<QSpinBox*>(dialog.Editor("Character"))->setValue(65);
    // 65 is the code of "A", and the suffix has to follow the number at once, before the dialog is
    // accepted.
    EXPECT_TRUE(static_cast<QSpinBox*>(dialog.Editor("Character"))->suffix().endsWith("A"));
    dialog.accept();
  }
  // The toggle is kept as 1 in P2 and the character's code in P1.
  EXPECT_EQ(object.creature().P2, 1);
  EXPECT_EQ(object.creature().P1, 65);
}

TEST(CreatureDialog, OnlyObjectsAndScrollsOfferTheirProgram) {
  Placed lion(kLion);
  // The dialog is a temporary that lives until the end of this statement, so its pointer is
  // compared here and not stored.
  EXPECT_EQ(CreatureDialog(*lion.document, 2, 2).program, nullptr);
  Placed scroll(kScroll);
  EXPECT_NE(CreatureDialog(*scroll.document, 2, 2).program, nullptr);
}

TEST(CreatureDialog, AStoredValuePastTheRangeIsKeptUnlessChanged) {
  Placed tiger(kTiger);
  // SetCreature takes a whole creature, so a copy is changed in one field and the others stay as
  // they were.
  Creature wild = tiger.creature();
  wild.P2 = 200;  // never fires
  ASSERT_TRUE(testing::Succeeded(editing::SetCreature(*tiger.document, 2, 2, wild)));
  CreatureDialog dialog(*tiger.document, 2, 2);
  // A spin box clamps a value to its range, so seeing 200 means the range was widened for it.
  // Otherwise accepting the dialog untouched would write the clamped number over the stored one.
  EXPECT_EQ(static_cast<QSpinBox*>(dialog.Editor("Firing rate"))->value(), 200);
  dialog.accept();
  EXPECT_EQ(tiger.creature().P2, 200);
}

}  // namespace
}  // namespace tessaly
