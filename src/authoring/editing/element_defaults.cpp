/*
 * Static tables and lookups that say how an element starts out and how the editor shows it. One
 * table of creature defaults drives three answers: being in it makes an element need a creature,
 * its colour comes before the switch in DefaultColor, and its cycle and parameters fill a new
 * creature. The palette lists and the titles are kept apart from that table, so a new element has
 * to be entered in each place it concerns. Nothing here changes at run time, so calls may come in
 * any order.
 */
#include "editing/element_defaults.h"

#include <array>

#include "format/catalogue.h"

namespace tessaly::editing {
namespace {

// What a freshly placed creature of each kind is: its cycle and parameters.
struct Defaults {
  // The rows below fill the fields in this order: {kBear, 0x06, 3, 8, 0, 0} reads as colour 0x06,
  // cycle 3, P1 8, P2 and P3 0. Swapping two fields could change what the rows mean without a
  // compile error.
  std::uint8_t element;
  std::uint8_t color;
  std::int16_t cycle;
  std::uint8_t p1;
  std::uint8_t p2;
  std::uint8_t p3;
};

// Elements with a creature, and the colour of the others that have a usual one.
constexpr std::array<Defaults, 22> kCreatureDefaults{{
    {kPlayer, 0x1F, 1, 0, 0, 0},     {kScroll, 0x0F, 1, 0, 0, 0},      {kPassage, 0x1F, 0, 0, 0, 0},
    {kDuplicator, 0x0F, 2, 0, 4, 0}, {kBomb, 0x0F, 6, 0, 0, 0},        {kStar, 0x0F, 1, 0, 0, 0},
    {kClockwise, 0x0F, 3, 0, 0, 0},  {kCounter, 0x0F, 2, 0, 0, 0},     {kBullet, 0x0F, 1, 0, 0, 0},
    {kBlinkWall, 0x0F, 1, 0, 4, 0},  {kTransporter, 0x0F, 2, 0, 0, 0}, {kBear, 0x06, 3, 8, 0, 0},
    {kRuffian, 0x0D, 1, 4, 4, 0},    {kObject, 0x0F, 3, 1, 0, 0},      {kSlime, 0x0A, 3, 0, 4, 0},
    {kShark, 0x07, 3, 4, 0, 0},      {kSpinningGun, 0x0F, 2, 4, 4, 0}, {kPusher, 0x0F, 4, 0, 0, 0},
    {kLion, 0x0C, 2, 4, 0, 0},       {kTiger, 0x0B, 2, 4, 4, 0},       {kHead, 0x0F, 2, 4, 4, 0},
    {kSegment, 0x0F, 2, 0, 0, 0},
}};

// Null means the element has no row, which callers read as "no creature". The array's size has to
// match its number of rows: spare places would be filled with zeros and answer for element 0.
const Defaults* CreatureDefaultsOf(std::uint8_t element) {
  for (const Defaults& d : kCreatureDefaults)
    if (d.element == element) return &d;
  return nullptr;
}

// The palette lists group by category, whether or not an element has a creature: scrolls and bombs
// are items here, yet both have a row in the creature table.
constexpr std::array<std::uint8_t, 8> kItems = {kAmmo, kTorch,  kGem,  kKey,
                                                kDoor, kScroll, kBomb, kEnergizer};
constexpr std::array<std::uint8_t, 13> kCreatures = {
    kBear, kRuffian, kObject, kSlime,   kShark,  kSpinningGun, kPusher,
    kLion, kTiger,   kHead,   kSegment, kBullet, kStar};
constexpr std::array<std::uint8_t, 15> kTerrain = {
    kWater, kForest,    kSolid,     kNormal,      kBreakable, kBoulder,  kSliderNS, kSliderEW,
    kFake,  kInvisible, kBlinkWall, kTransporter, kLine,      kRicochet, kEmpty};
// 48 to 52 are the text elements between kBlueText and kWhiteText, green to yellow by the titles
// further down.
constexpr std::array<std::uint8_t, 12> kOther = {kPlayer,  kPassage,  kDuplicator, kClockwise,
                                                 kCounter, kBlueText, 48,          49,
                                                 50,       51,        52,          kWhiteText};

// The length is a template parameter so that lists of different sizes all come out as the same
// vector type, a copy the caller may change.
template <std::size_t N>
std::vector<std::uint8_t> ListOf(const std::array<std::uint8_t, N>& elements) {
  return std::vector<std::uint8_t>(elements.begin(), elements.end());
}

}  // namespace

// True for more than the palette's creatures: the player, passages, blink walls and transporters
// have rows in the table too.
bool NeedsCreature(std::uint8_t element) {
  return CreatureDefaultsOf(element) != nullptr;
}

std::uint8_t DefaultColor(std::uint8_t element) {
  // A text tile keeps its character in the colour byte, so this test comes before any lookup of a
  // real colour.
  if (IsTextElement(element)) return 'A';
  // The table answers first, so the switch below matters just for elements without a row; a case
  // added there for one with a row would have no effect.
  if (const Defaults* d = CreatureDefaultsOf(element)) return d->color;
  switch (element) {
    case kEmpty:
      return 0x00;
    case kAmmo:
      return 0x03;
    case kTorch:
      return 0x06;
    case kGem:
      return 0x0D;
    case kKey:
      return 0x09;
    case kDoor:
      return 0x1F;  // a blue door: white on the key's colour
    case kEnergizer:
      return 0x05;
    case kWater:
      return 0x19;
    case kForest:
      return 0x20;
    case kLine:
    case kRicochet:
      return 0x0A;
    default:
      // Elements named neither in the table nor above end here, such as solid and normal walls,
      // boulders and sliders, and unknown numbers too.
      return 0x0E;
  }
}

Creature DefaultCreature(std::uint8_t element, int x, int y) {
  Creature c;
  // The position is narrowed to a byte without a check, so the caller has to pass a tile of the
  // board: 256 would become 0.
  c.Xloc = c.NewXloc = static_cast<std::uint8_t>(x);
  c.Yloc = c.NewYloc = static_cast<std::uint8_t>(y);
  c.ID = element;
  c.Dead = false;
  c.Harmful = IsHarmfulOnDecode(element);
  c.Follower = -1;
  c.Leader = -1;
  // An element without a row is not refused: it keeps the cycle and parameters a new Creature
  // starts with. The copy has to come before the adjustments below, since the object's P1 would
  // otherwise be overwritten by the table's value.
  if (const Defaults* d = CreatureDefaultsOf(element)) {
    c.Cycle = c.Cyclesleft = d->cycle;
    c.P1 = d->p1;
    c.P2 = d->p2;
    c.P3 = d->p3;
  }
  // An object shows its character; a smiling face until the author picks another.
  if (element == kObject) c.P1 = 2;
  // Things that travel or face start out facing east.
  if (element == kBullet || element == kTransporter || element == kPusher ||
      element == kDuplicator) {
    // One column to the right for each step. A bullet also gets its walk direction, which has to
    // agree with the step.
    c.Xstep = 1;
    if (element == kBullet) c.Walkdirection = kEast;
  }
  return c;
}

std::vector<std::uint8_t> PaletteElements(ElementCategory category) {
  // The switch has no default, so a compiler that warns of unhandled enumerators points here when
  // a category is added.
  switch (category) {
    case ElementCategory::kItems:
      return ListOf(kItems);
    case ElementCategory::kCreatures:
      return ListOf(kCreatures);
    case ElementCategory::kTerrain:
      return ListOf(kTerrain);
    case ElementCategory::kOther:
      return ListOf(kOther);
  }
  // Reached just by a value outside the enumeration, for instance one cast from an integer; the
  // palette is then empty.
  return {};
}

std::string CategoryName(ElementCategory category) {
  switch (category) {
    case ElementCategory::kItems:
      return "Items";
    case ElementCategory::kCreatures:
      return "Creatures";
    case ElementCategory::kTerrain:
      return "Terrain";
    case ElementCategory::kOther:
      return "Other";
  }
  return {};
}

std::string ElementTitle(std::uint8_t element) {
  // The element number is the index, so the blank entries must stay to hold the later titles in
  // place: the one at 33 keeps "Bear" at 34. Dropping an entry without changing the size would
  // shift the rest and leave a null pointer at the end, which the test below would read through.
  static constexpr std::array<const char*, 54> kTitles = {"Empty",
                                                          "",
                                                          "",
                                                          "",
                                                          "Player",
                                                          "Ammo",
                                                          "Torch",
                                                          "Gem",
                                                          "Key",
                                                          "Door",
                                                          "Scroll",
                                                          "Passage",
                                                          "Duplicator",
                                                          "Bomb",
                                                          "Energizer",
                                                          "Star",
                                                          "Clockwise conveyor",
                                                          "Counter-clockwise conveyor",
                                                          "Bullet",
                                                          "Water",
                                                          "Forest",
                                                          "Solid wall",
                                                          "Normal wall",
                                                          "Breakable wall",
                                                          "Boulder",
                                                          "Slider north-south",
                                                          "Slider east-west",
                                                          "Fake wall",
                                                          "Invisible wall",
                                                          "Blink wall",
                                                          "Transporter",
                                                          "Line wall",
                                                          "Ricochet",
                                                          "",
                                                          "Bear",
                                                          "Ruffian",
                                                          "Object",
                                                          "Slime",
                                                          "Shark",
                                                          "Spinning gun",
                                                          "Pusher",
                                                          "Lion",
                                                          "Tiger",
                                                          "",
                                                          "Centipede head",
                                                          "Centipede segment",
                                                          "",
                                                          "Blue text",
                                                          "Green text",
                                                          "Cyan text",
                                                          "Red text",
                                                          "Purple text",
                                                          "Yellow text",
                                                          "White text"};
  // The size is tested first, since an element byte can go up to 255 and the table ends at 53.
  // Blank entries fall through to the numbered name, as larger numbers do.
  if (element < kTitles.size() && kTitles[element][0] != '\0') return kTitles[element];
  // The byte is promoted to int, so 33 gives "Element 33" and not a character.
  return "Element " + std::to_string(element);
}

}  // namespace tessaly::editing
