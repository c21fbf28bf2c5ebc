// The packed steps of key scripts and recordings: every step comes back as it went in, and a
// step costs a few bytes, so that a script of millions of steps fits in a few megabytes.
#include "headless/key_steps.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "headless/key_script.h"
#include "state/keyboard.h"

namespace tessaly {
namespace {

using Kind = KeyStep::Kind;

void ExpectSameStep(const KeyStep& found, const KeyStep& expected) {
  EXPECT_EQ(found.kind, expected.kind);
  EXPECT_EQ(found.count, expected.count);
  EXPECT_EQ(found.keys, expected.keys);
  EXPECT_EQ(found.again, expected.again);
  EXPECT_EQ(found.text, expected.text);
  EXPECT_EQ(found.line, expected.line);
}

// The edges of the packing: counts around the sizes of a packed number, the same keys held
// again (packed once), a hold of no keys after one of some, more than eight keys with some
// pressed anew, texts with any byte, line gaps long, none and backwards.
TEST(KeySteps, EachStepComesBackAsItWentIn) {
  std::vector<int> many;
  for (int code = 'A'; code <= 'L'; ++code) many.push_back(code);
  const std::vector<KeyStep> steps = {
      {Kind::Hold, 1, {}, {}, 1},
      {Kind::Hold, 127, {kKeyLeft}, {}, 2},
      {Kind::Hold, 128, {kKeyLeft}, {}, 3},
      {Kind::Hold, kMostTicksPerStep, {kKeyLeft}, {}, 4},
      {Kind::Answer, 0, {}, "/tmp/a game.sav", 40},
      {Kind::Hold, 3, {kKeyLeft}, "", 41, {kKeyLeft}},
      {Kind::Hold, 2, many, "", 41, {'B', 'K'}},
      {Kind::Cheat,
       0,
       {},
       std::string("z\0\xff"
                   "ap",
                   5),
       100000},
      {Kind::Hold, 5, many, "", 100001, {'B', 'K'}},
      {Kind::Cheat, 0, {}, "", 7},
      {Kind::Hold, 0, {kKeyLeftShift, kKeyUp}, {}, 8},
  };
  KeySteps packed;
  for (const KeyStep& step : steps) packed.push_back(step);
  ASSERT_EQ(packed.size(), steps.size());
  std::size_t at = 0;
  for (const KeyStep& step : packed) {
    SCOPED_TRACE(at);
    ASSERT_LT(at, steps.size());
    ExpectSameStep(step, steps[at++]);
  }
  EXPECT_EQ(at, steps.size());
  ExpectSameStep(packed.back(), steps.back());
  EXPECT_EQ(packed.Ticks(), 1 + 127 + 128 + kMostTicksPerStep + 3 + 2 + 5);
}

TEST(KeySteps, TheLastHoldGrowsPastEachSizeOfItsCount) {
  KeySteps packed;
  packed.push_back({Kind::Hold, 1, {kKeyEnter}, "", 3, {kKeyEnter}});
  packed.push_back({Kind::Hold, 100, {kKeyRight}, {}, 4});
  for (long added : {27L, 1L, 16'256L, 1L, kMostTicksPerStep - 16'385}) packed.LengthenLast(added);
  ASSERT_EQ(packed.size(), 2u);
  const std::vector<KeyStep> steps(packed.begin(), packed.end());
  ExpectSameStep(steps[0], {Kind::Hold, 1, {kKeyEnter}, "", 3, {kKeyEnter}});
  ExpectSameStep(steps[1], {Kind::Hold, kMostTicksPerStep, {kKeyRight}, {}, 4});
  EXPECT_EQ(packed.Ticks(), 1 + kMostTicksPerStep);
}

// A soak script of one-tick steps that change the keys every tick, as a player's game does:
// each step takes no more bytes than its line of text.
TEST(KeySteps, AScriptOfOneTickStepsTakesAFewBytesAStep) {
  constexpr std::size_t kSteps = 300'000;
  std::string text;
  for (std::size_t i = 0; i < kSteps; ++i)
    text += i % 3 == 0 ? "1 right\n" : i % 3 == 1 ? "1 shift+up\n" : "1 -\n";
  const KeyScript script = ParseKeyScript(text);
  ASSERT_FALSE(script.error);
  ASSERT_EQ(script.steps.size(), kSteps);
  EXPECT_LE(script.steps.Capacity(), 5 * kSteps);
  std::size_t walked = 0;
  for (const KeyStep& step : script.steps) {
    if (walked == kSteps - 2) {
      EXPECT_EQ(step.keys, (std::vector<int>{kKeyLeftShift, kKeyUp}));
      EXPECT_EQ(step.line, static_cast<int>(kSteps - 1));
    }
    ++walked;
  }
  EXPECT_EQ(walked, kSteps);
}

}  // namespace
}  // namespace tessaly
