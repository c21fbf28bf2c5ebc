/*
 * Holds the glyph tables and turns words into catalogue numbers and back. The word lookups find
 * the first place a word occurs in a fixed-width list and divide that offset by the entry width,
 * so a fragment of a name is answered too. The name functions go the other way and slice the same
 * lists, so a list, its entry width and the ids must change together. Steps and direction codes
 * are converted separately, without the lists.
 */
#include "format/catalogue.h"

#include <cassert>
#include <cmath>

namespace tessaly {

namespace {

// Ids 46 to 255 keep the zero of the initializer, the text elements 47 to 53 among them.
constexpr std::array<std::uint8_t, 256> MakeGlyphTable() {
  std::array<std::uint8_t, 256> g{};
  const std::uint8_t glyphs[46] = {0,   0,  0,   0,   2,   132, 157, 4,   12,  10,  232, 240,
                                   46,  11, 127, 47,  124, 92,  248, 176, 176, 219, 178, 177,
                                   254, 18, 29,  178, 32,  206, 254, 254, 42,  205, 153, 5,
                                   32,  42, 94,  27,  16,  234, 227, 186, 233, 79};
  for (int id = 0; id < 46; ++id) g[id] = glyphs[id];
  return g;
}

std::optional<std::size_t> FirstPosition(std::string_view list, std::string_view word) {
  const auto at = list.find(word);
  if (at == std::string_view::npos) return std::nullopt;
  return at + 1;  // 1-based, as the lists are counted
}

}  // namespace

const std::array<std::uint8_t, 256> GlyphOf = MakeGlyphTable();
const std::array<std::uint8_t, 6> DuplicatorGlyphs = {250, 250, 249, 248, 'o', 'O'};
const std::array<std::array<std::uint8_t, 5>, 4> TransporterGlyphs = {{
    {'^', '-', '_', '>', '<'},
    {'-', '^', 'v', ')', '('},
    {'v', '~', '-', '|', '|'},
    {'_', '^', 'v', ')', '('},
}};

bool IsHarmfulOnDecode(int id) {
  switch (id) {
    case kStar:
    case kBear:
    case kRuffian:
    case kShark:
    case kLion:
    case kTiger:
    case kHead:
    case kSegment:
      return true;
    default:
      return false;
  }
}

bool IsMarkable(int id) {
  switch (id) {
    case 4:
    case 10:
    case 11:
    case 12:
    case 13:
    case 15:
    case 16:
    case 17:
    case 18:
    case 29:
    case 30:
    case 31:
    case 34:
    case 35:
    case 36:
    case 37:
    case 38:
    case 39:
    case 40:
    case 41:
    case 42:
    case 44:
    case 45:
      return true;
    default:
      return false;
  }
}

long RoundHalfEven(double value) {
  const double floor = std::floor(value);
  const double fraction = value - floor;
  if (fraction > 0.5) return static_cast<long>(floor) + 1;
  if (fraction < 0.5) return static_cast<long>(floor);
  const long lower = static_cast<long>(floor);
  return (lower % 2 == 0) ? lower : lower + 1;
}

std::optional<int> LookupElement(std::string_view word) {
  const auto p = FirstPosition(kElementNames, word);
  if (!p) return std::nullopt;
  // Rounding absorbs the character missing after "bullet": "water" starts at offset 227, and 227 /
  // 12 = 18.92 gives 19.
  return static_cast<int>(RoundHalfEven((static_cast<double>(*p) - 1) / 12));
}

std::optional<int> LookupColor(std::string_view word) {
  const auto p = FirstPosition(kColorNames, word);
  if (!p) return std::nullopt;
  // "red" starts at offset 24, so 24 / 8 + 9 gives 12; ColorName counts the same colour as 4.
  return static_cast<int>(RoundHalfEven((static_cast<double>(*p) - 1) / 8 + 9));
}

std::optional<int> LookupCounter(std::string_view word) {
  // A whole name is found where it stands in the list, first of all its places: asked on
  // every give and take, it is answered without a search.
  static constexpr std::array<std::string_view, 5> kWholeNames = {"ammo", "gems", "health", "score",
                                                                  "torches"};
  // The index is the result, so kWholeNames must keep the order of kCounterNames.
  for (std::size_t i = 0; i < kWholeNames.size(); ++i)
    if (word == kWholeNames[i]) return static_cast<int>(i);
  const auto p = FirstPosition(kCounterNames, word);
  if (!p) return std::nullopt;
  return static_cast<int>(RoundHalfEven((static_cast<double>(*p) - 1) / 8));
}

std::string_view ColorName(int c) {
  assert(c >= 1 && c <= 7);
  std::string_view entry = kColorNames.substr(static_cast<std::size_t>(8 * (c - 1)), 8);
  return entry.substr(0, entry.find(' '));
}

std::string_view ElementName(int id) {
  if (id < 0 || id > kSegment) return {};
  // The list is one character short after "bullet"; names hold no blanks.
  const std::size_t start = static_cast<std::size_t>(id) * 12 - (id > kBullet ? 1 : 0);
  // For "bullet" these 12 characters run into the w of "water"; the cut at the first blank drops
  // it.
  const std::string_view entry = kElementNames.substr(start, 12);
  const std::string_view name = entry.substr(0, entry.find(' '));
  return name == "." ? std::string_view() : name;
}

// Only the signs count: (3, 0) gives kEast, which StepOfDirection turns into (1, 0), and a
// diagonal becomes west or east.
std::uint8_t DirectionOfStep(int dx, int dy) {
  if (dx < 0) return kWest;
  if (dx > 0) return kEast;
  if (dy < 0) return kNorth;
  if (dy > 0) return kSouth;
  return kIdle;
}

Step StepOfDirection(int code) {
  switch (code) {
    case kNorth:
      return {0, -1};
    case kSouth:
      return {0, 1};
    case kEast:
      return {1, 0};
    case kWest:
      return {-1, 0};
    // kIdle and unknown codes both give no movement.
    default:
      return {0, 0};
  }
}

}  // namespace tessaly
