// The element catalogue, the fixed word lists and the direction codes.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

namespace tessaly {

// Element ids of the catalogue.
enum Element : std::uint8_t {
  kEmpty = 0,
  kPlayer = 4,
  kAmmo = 5,
  kTorch = 6,
  kGem = 7,
  kKey = 8,
  kDoor = 9,
  kScroll = 10,
  kPassage = 11,
  kDuplicator = 12,
  kBomb = 13,
  kEnergizer = 14,
  kStar = 15,
  kClockwise = 16,
  kCounter = 17,
  kBullet = 18,
  kWater = 19,
  kForest = 20,
  kSolid = 21,
  kNormal = 22,
  kBreakable = 23,
  kBoulder = 24,
  kSliderNS = 25,
  kSliderEW = 26,
  kFake = 27,
  kInvisible = 28,
  kBlinkWall = 29,
  kTransporter = 30,
  kLine = 31,
  kRicochet = 32,
  kBear = 34,
  kRuffian = 35,
  kObject = 36,
  kSlime = 37,
  kShark = 38,
  kSpinningGun = 39,
  kPusher = 40,
  kLion = 41,
  kTiger = 42,
  kHead = 44,
  kSegment = 45,
  kBlueText = 47,
  kWhiteText = 53,
};

inline bool IsTextElement(int id) {
  return id >= kBlueText && id <= kWhiteText;
}

// Default glyph of each element id (0 for ids without an entry).
extern const std::array<std::uint8_t, 256> GlyphOf;
// Indexed by a duplicator's P1 (0..5).
extern const std::array<std::uint8_t, 6> DuplicatorGlyphs;
// Indexed [frame 0..3][direction code 0..4].
extern const std::array<std::array<std::uint8_t, 5>, 4> TransporterGlyphs;

// Ids whose creatures are harmful when a board is decoded.
bool IsHarmfulOnDecode(int id);
// Ids for which marking a tile for redraw has an effect.
bool IsMarkable(int id);

// The fixed-width word lists, exactly as the game keeps them.
inline constexpr std::string_view kElementNames =
    "empty       .           .           .           player      ammo        torch       "
    "gem         key         door        scroll      passage     duplicator  bomb        "
    "energizer   star        clockwise   counter     bullet     water       forest      "
    "solid       normal      breakable   boulder     sliderns    sliderew    fake        "
    "invisible   blinkwall   transporter line        ricochet    .           bear        "
    "ruffian     object      slime       shark       spinninggun pusher      lion        "
    "tiger       .           head        segment     ";
inline constexpr std::string_view kColorNames =
    "blue    green   cyan    red     purple  yellow  white   ";
inline constexpr std::string_view kCounterNames = "ammo    gems    health  score   torches ";

// Rounds to the nearest whole number, halves to the even neighbour.
long RoundHalfEven(double value);

// Lookups by first substring occurrence; nullopt when the word does not occur.
[[nodiscard]] std::optional<int> LookupElement(std::string_view word);
[[nodiscard]] std::optional<int> LookupColor(std::string_view word);    // colour value 9..15
[[nodiscard]] std::optional<int> LookupCounter(std::string_view word);  // 0 ammo .. 4 torches
// The c-th colour name (1..7) with blanks trimmed.
std::string_view ColorName(int c);
// The name of element id 0..45 in the list; empty for the ids without one.
std::string_view ElementName(int id);

// Direction codes.
enum Direction : std::uint8_t { kIdle = 0, kNorth = 1, kSouth = 2, kEast = 3, kWest = 4 };
// dx is tested before dy.
std::uint8_t DirectionOfStep(int dx, int dy);
struct Step {
  int dx = 0;
  int dy = 0;
};
Step StepOfDirection(int code);
// Stars and objects walk in their Walkdirection, which nothing but a saved game's step
// keeps: the writer stores it there, and a standing one is written with step (0, 0).
inline bool StepHoldsWalking(int id) {
  return id == kStar || id == kObject;
}

}  // namespace tessaly
