// A creature's fields by their meaning, and the defaults of every element.
#include <gtest/gtest.h>

#include "editing/creature_editing.h"
#include "editing/creature_fields.h"
#include "editing/element_defaults.h"
#include "format/catalogue.h"
#include "support/result_checks.h"

namespace tessaly::editing {
namespace {

// Checks how named fields map onto a creature's record, and what a new creature of a given element
// starts with. The tests look a field up by its name with Named, then go through its set and get
// and compare with the raw record. That way a field whose shown value differs from the stored one
// is checked on both sides. The last two tests cover the palette's elements and what SetCreature
// lets a caller change.
const CreatureField* Named(const std::vector<CreatureField>& fields, const std::string& name) {
  for (const CreatureField& f : fields)
    if (f.name == name) return &f;
  return nullptr;
}

TEST(CreatureFields, EachKindReadsAndWritesItsOwnPartOfTheRecord) {
  struct Case {
    std::uint8_t element;
    const char* field;
    int value;
    std::function<int(const Creature&)> stored;
  };
  const Case cases[] = {
      {kLion, "Intelligence", 6, [](const Creature& c) { return c.P1; }},
      {kTiger, "Firing rate", 3, [](const Creature& c) { return c.P2; }},
      {kObject, "Character", 65, [](const Creature& c) { return c.P1; }},
      {kObject, "Locked", 1, [](const Creature& c) { return c.P2; }},
      {kPassage, "Destination", 4, [](const Creature& c) { return c.P3; }},  // kept from 0
      {kTransporter, "Direction", kWest, [](const Creature& c) { return c.Xstep; }},
      {kBullet, "Owner", 1, [](const Creature& c) { return c.P1; }},
      {kBear, "Cycle", 7, [](const Creature& c) { return c.Cycle; }},
  };
  // Matched to the cases by index, so both lists must keep the same order and length. Two results
  // differ from the value set: destination 4 is stored as 3, and kWest becomes an Xstep of -1.
  const int expected[] = {6, 3, 65, 1, 3, -1, 1, 7};
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    const Case& c = cases[i];
    // The list stays in a local because Named returns a pointer into it, which would dangle if the
    // list were a temporary.
    const std::vector<CreatureField> fields = FieldsOf(c.element);
    const CreatureField* field = Named(fields, c.field);
    ASSERT_TRUE(field) << ElementTitle(c.element) << " " << c.field;
    Creature creature = DefaultCreature(c.element, 1, 1);
    field->set(creature, c.value);
    EXPECT_EQ(c.stored(creature), expected[i]) << c.field;
    EXPECT_EQ(field->get(creature), c.value) << c.field;
  }
}

TEST(CreatureFields, ValuesOutsideTheRangeAreHeldToIt) {
  const std::vector<CreatureField> fields = FieldsOf(kLion);
  const CreatureField* intelligence = Named(fields, "Intelligence");
  ASSERT_TRUE(intelligence);
  Creature lion = DefaultCreature(kLion, 1, 1);
  intelligence->set(lion, 99);
  EXPECT_EQ(intelligence->get(lion), intelligence->high);
  intelligence->set(lion, -5);
  EXPECT_EQ(intelligence->get(lion), intelligence->low);
}

TEST(ElementDefaults, EveryElementOfThePaletteHasANameAndACreatureWhenItNeedsOne) {
  int shown = 0;
  for (auto category : {ElementCategory::kItems, ElementCategory::kCreatures,
                        ElementCategory::kTerrain, ElementCategory::kOther}) {
    EXPECT_FALSE(CategoryName(category).empty());
    for (std::uint8_t element : PaletteElements(category)) {
      ++shown;
      // Searching backwards from position 0 can match only at the start, so this tests for a title
      // that begins with "Element ".
      EXPECT_EQ(ElementTitle(element).rfind("Element ", 0), std::string::npos) << int{element};
      if (!NeedsCreature(element)) continue;
      const Creature c = DefaultCreature(element, 3, 4);
      EXPECT_EQ(c.ID, element);
      EXPECT_FALSE(c.Dead);
      EXPECT_EQ(c.Xloc, 3);
      EXPECT_FALSE(FieldsOf(element).empty()) << ElementTitle(element);
    }
  }
  // Every element id 0..45 with a name, and the seven texts, is somewhere in the palette.
  int named = 7;
  for (int id = 0; id <= kSegment; ++id)
    named += ElementName(id).empty() || ElementName(id) == "." ? 0 : 1;
  EXPECT_EQ(shown, named);
}

TEST(ElementDefaults, SettingACreatureKeepsItsPlaceAndKind) {
  auto document = WorldDocument::NewWorld();
  ASSERT_TRUE(testing::Succeeded(Plot(*document, 2, 4, 4, TileContent{kLion, 12, std::nullopt})));
  Creature changed = document->game().creature(2, 2);
  changed.Xloc = 50;
  changed.ID = kTiger;
  changed.P1 = 8;
  ASSERT_TRUE(testing::Succeeded(SetCreature(*document, 2, 2, changed)));
  // The place and kind set on the copy are dropped, while P1 goes through to the record.
  const Creature& lion = document->game().creature(2, 2);
  EXPECT_EQ(lion.Xloc, 4);
  EXPECT_EQ(lion.ID, kLion);
  EXPECT_EQ(lion.P1, 8);
  // The player is slot 1 and the lion slot 2, so slot 3 holds no creature to set.
  EXPECT_FALSE(SetCreature(*document, 2, 3, changed));
}

}  // namespace
}  // namespace tessaly::editing
