/*
 * Checks how the text of a key script becomes steps, and how a bad line is refused. The scripts
 * are given as strings to ParseKeyScript, which returns either steps or an error with a line and a
 * reason. Steps hold key codes, not key names, so the tests compare numbers.
 */
#include "headless/key_script.h"

#include <gtest/gtest.h>

namespace tessaly {
namespace {

TEST(KeyScript, ReadsHoldsAnswersAndCheatsWithTheirLines) {
  const KeyScript script = ParseKeyScript(
      "# start, then walk\n"
      "1 p\n"
      "\n"
      "3 shift+up   # shoot\n"
      "answer /tmp/first game.sav\n"
      "2 -\r\n"
      "cheat ammo\n"
      "1 kp0+enter+escape+left+right+down+z\n"
      "2 left+!enter\n");
  ASSERT_FALSE(script.error);
  ASSERT_EQ(script.steps.size(), 7u);
  // Copied into a plain vector so that the steps can be checked by index.
  const std::vector<KeyStep> steps(script.steps.begin(), script.steps.end());
  using Kind = KeyStep::Kind;
  EXPECT_EQ(steps[0].kind, Kind::Hold);
  EXPECT_EQ(steps[0].count, 1);
  EXPECT_EQ(steps[0].keys, std::vector<int>{'P'});
  EXPECT_EQ(steps[0].line, 2);
  EXPECT_EQ(steps[1].keys, (std::vector<int>{160, 38}));
  EXPECT_EQ(steps[1].count, 3);
  EXPECT_EQ(steps[1].line, 4);
  EXPECT_EQ(steps[2].kind, Kind::Answer);
  EXPECT_EQ(steps[2].text, "/tmp/first game.sav");
  // A lone "-" holds no keys for its ticks. This line ends in \r\n, and the \r must not become
  // part of a key name.
  EXPECT_EQ(steps[3].keys, std::vector<int>{});
  EXPECT_EQ(steps[3].count, 2);
  EXPECT_EQ(steps[4].kind, Kind::Cheat);
  EXPECT_EQ(steps[4].text, "ammo");
  // Codes keep the order of the names in the line, and the lower-case z becomes the code of 'Z'.
  EXPECT_EQ(steps[5].keys, (std::vector<int>{96, 13, 27, 37, 39, 40, 'Z'}));
  EXPECT_EQ(steps[5].again, std::vector<int>{});
  // Enter let go and pressed anew as the step starts.
  EXPECT_EQ(steps[6].keys, (std::vector<int>{37, 13}));
  EXPECT_EQ(steps[6].again, std::vector<int>{13});
}

TEST(KeyScript, BadLinesAreRefusedWithTheirLineNumber) {
  // Only one "!" is taken off a name, so "!!enter" leaves "!enter", which is unknown. A trailing
  // "+" or a bare "!" leaves an empty name.
  const std::pair<const char*, const char*> table[] = {
      {"walk left", "expected a tick count"},
      {"0 left", "out of range"},
      {"-2 left", "out of range"},
      {"100000001 left", "out of range"},
      {"99999999999999999999999 left", "tick count 99999999999999999999999 out of range"},
      {"3", "missing keys"},
      {"3 jump", "unknown key \"jump\""},
      {"3 left+", "unknown key \"\""},
      {"3 left right", "joined with +"},
      {"3 Left", "unknown key \"Left\""},
      {"3 !", "unknown key \"\""},
      {"3 !!enter", "unknown key \"!enter\""},
      {"2x left", "expected a tick count"},
      {"answer", "needs a path"},
  };
  for (const auto& [line, reason] : table) {
    const KeyScript script = ParseKeyScript(std::string("1 p\n# fine\n") + line + "\n1 q\n");
    ASSERT_TRUE(script.error) << line;
    EXPECT_EQ(script.error->line, 3) << line;
    EXPECT_NE(script.error->reason.find(reason), std::string::npos)
        << line << ": " << script.error->reason;
  }
}

TEST(KeyScript, EmptyScriptHasNoSteps) {
  const KeyScript script = ParseKeyScript("\n  # nothing\n\n");
  EXPECT_FALSE(script.error);
  EXPECT_TRUE(script.steps.empty());
}

}  // namespace
}  // namespace tessaly
