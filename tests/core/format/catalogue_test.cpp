/*
 * Checks the lookups that turn words into element, colour and counter numbers, along with the
 * rounding, direction and glyph tables. A word is searched for as a piece of one long string of
 * names, and its number is worked out from the position found. That is why fragments and even an
 * empty word give a result, and why rounding matters.
 */
#include "format/catalogue.h"

#include <gtest/gtest.h>

namespace tessaly {
namespace {

TEST(ElementLookup, NamesAndSubstrings) {
  const struct {
    const char* word;
    int id;
  } cases[] = {
      {"empty", 0},    {"player", 4}, {"bullet", 18},      {"water", 19},
      {"segment", 45}, {"tiger", 42}, {"wall", 29},        {"slider", 25},
      {"e", 0},        {"", 0},       {"spinninggun", 39}, {"transporter", 30},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.word);
    ASSERT_TRUE(LookupElement(c.word).has_value());
    EXPECT_EQ(*LookupElement(c.word), c.id);
  }
  // The search is case-sensitive, so "Gem" is not found.
  EXPECT_FALSE(LookupElement("blue").has_value());
  EXPECT_FALSE(LookupElement("Gem").has_value());
}

TEST(ElementLookup, EveryListedNameYieldsItsOwnId) {
  for (int id = 0; id < 46; ++id) {
    // Entries are 12 characters wide except number 18, which has 11. Everything after it starts
    // one earlier: entry 19 begins at 19 * 12 - 1 = 227.
    const auto start = static_cast<std::size_t>(id * 12 - (id > 18 ? 1 : 0));
    std::string_view entry = kElementNames.substr(start, 12);
    entry = entry.substr(0, entry.find(' '));
    // A lone "." fills a number without a name.
    if (entry == ".") continue;
    EXPECT_EQ(LookupElement(entry), id) << entry;
  }
}

TEST(ColorAndCounterLookup, ValuesAndHalfEvenRounding) {
  EXPECT_EQ(LookupColor("blue"), 9);
  EXPECT_EQ(LookupColor("white"), 15);
  EXPECT_EQ(LookupColor("le"), 14);  // position 37: 13.5 rounds to the even 14
  EXPECT_EQ(LookupColor("e"), 9);
  EXPECT_EQ(LookupColor(""), 9);
  EXPECT_FALSE(LookupColor("RED").has_value());
  EXPECT_EQ(LookupCounter("ammo"), 0);
  EXPECT_EQ(LookupCounter("torches"), 4);
  EXPECT_EQ(LookupCounter(""), 0);
  // ColorName takes 1 to 7, while LookupColor returns values 8 higher, so "blue" is 1 here and 9
  // above.
  EXPECT_EQ(ColorName(1), "blue");
  EXPECT_EQ(ColorName(7), "white");
}

TEST(RoundHalfEven, Halves) {
  EXPECT_EQ(RoundHalfEven(2.5), 2);
  EXPECT_EQ(RoundHalfEven(3.5), 4);
  EXPECT_EQ(RoundHalfEven(-2.5), -2);
  EXPECT_EQ(RoundHalfEven(-3.5), -4);
  EXPECT_EQ(RoundHalfEven(18.92), 19);
  EXPECT_EQ(RoundHalfEven(1.49), 1);
}

TEST(Directions, DxIsTestedFirst) {
  // With both parts set, dx alone decides, and the size of the step does not matter.
  EXPECT_EQ(DirectionOfStep(-1, -1), kWest);
  EXPECT_EQ(DirectionOfStep(1, 1), kEast);
  EXPECT_EQ(DirectionOfStep(0, -3), kNorth);
  EXPECT_EQ(DirectionOfStep(0, 2), kSouth);
  EXPECT_EQ(DirectionOfStep(0, 0), kIdle);
  for (int code = 1; code <= 4; ++code) {
    const Step s = StepOfDirection(code);
    EXPECT_EQ(DirectionOfStep(s.dx, s.dy), code);
  }
}

TEST(GlyphTables, CatalogueEntries) {
  EXPECT_EQ(GlyphOf[kPlayer], 2);
  EXPECT_EQ(GlyphOf[kSegment], 79);
  // The elements end at 45, so 46 reads the entry just after them, which must be 0.
  EXPECT_EQ(GlyphOf[46], 0);
  EXPECT_EQ(DuplicatorGlyphs[4], 'o');
  EXPECT_EQ(TransporterGlyphs[2][kNorth], '~');
  EXPECT_TRUE(IsMarkable(kLine));
  EXPECT_FALSE(IsMarkable(kGem));
}

}  // namespace
}  // namespace tessaly
