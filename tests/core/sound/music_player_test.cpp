/*
 * Checks how a tune string becomes sound codes and waits. PlayTune feeds a string to MusicStep
 * pass by pass and returns what the test platform recorded, so tests can compare the codes, their
 * spacing, or both. Other tests step the player directly to read its state, or go through RunPass
 * to measure a tune against game ticks.
 */
#include "sound/music_player.h"

#include <gtest/gtest.h>

#include "play/main_loop.h"
#include "support/board_setup.h"

namespace tessaly {
namespace {

using testing::TestGame;

// Runs passes until the tune is used up and its last note has run out; returns, for each
// sound started, the pass it started in (from 1) and its code.
std::vector<std::pair<int, int>> PlayTune(TestGame& t, const std::string& tune) {
  Game& game = *t.game;
  t.platform.positionsPlayed.clear();
  game.music.MusicString = tune;
  std::vector<std::pair<int, int>> heard;
  // An empty string is not yet the end: a MusicWait above 1 means the last note is still running.
  // The limit stops a tune that never runs out; the longest here, "W.CD", needs about 96 passes.
  for (int pass = 1; pass <= 400 && (!game.music.MusicString.empty() || game.music.MusicWait > 1);
       ++pass) {
    const auto before = t.platform.positionsPlayed.size();
    // A mark left by an earlier pass must not decide whether this pass's sound starts.
    game.sound.SoundThisTick = false;
    MusicStep(game);
    for (auto i = before; i < t.platform.positionsPlayed.size(); ++i)
      heard.emplace_back(pass, t.platform.positionsPlayed[i].second);
  }
  return heard;
}

std::vector<int> Codes(const std::vector<std::pair<int, int>>& heard) {
  std::vector<int> codes;
  for (const auto& [pass, code] : heard) codes.push_back(code);
  return codes;
}

struct NoteCase {
  const char* tune;
  std::vector<int> codes;
};

// An octave is 12 codes wide and C in the starting octave is 25, so "+C" is 25 + 12 = 37. Octaves
// stop at both ends: seven pluses still give 73, and seven minuses with a flat give 0. The digit 3
// makes no sound, so 2 is 75 and 4 is 76.
TEST(MusicStep, NoteAndDrumCodes) {
  const NoteCase table[] = {
      {"C", {25}},
      {"c", {25}},
      {"+C", {37}},
      {"-C", {13}},
      {"C#", {26}},
      {"C!", {24}},
      {"B#", {37}},
      {"D E F G A B", {27, 29, 30, 32, 34, 36}},
      {"+++++++C", {73}},
      {"+++++++B", {84}},
      {"-------C!", {0}},
      {"0124", {73, 74, 75, 76}},
      {"56789", {77, 78, 79, 80, 81}},
      {"X", {112}},
      {"3", {}},
      {"C\rC", {25, 112, 25}},
      {"+C\rC", {37, 112, 25}},
  };
  for (const NoteCase& c : table) {
    TestGame t;
    EXPECT_EQ(Codes(PlayTune(t, c.tune)), c.codes) << c.tune;
  }
}

struct DurationCase {
  const char* prefix;
  int passes;  // between the two notes
};

// A dot adds half the length in whole passes: "S." is 2 + 1 = 3, while "T." stays 1 because half
// of 1 rounds down to 0.
TEST(MusicStep, DurationsCountInPasses) {
  const DurationCase table[] = {{"", 1},    {"T", 1},  {"T.", 1}, {"S", 2},   {"S.", 3},
                                {"I", 4},   {"I.", 6}, {"Q", 8},  {"Q.", 12}, {"H", 16},
                                {"H.", 24}, {"W", 32}, {"W.", 48}};
  for (const DurationCase& c : table) {
    TestGame t;
    const auto heard = PlayTune(t, std::string(c.prefix) + "CD");
    ASSERT_EQ(heard.size(), 2u) << c.prefix;
    EXPECT_EQ(heard[0].first, 1) << c.prefix;
    EXPECT_EQ(heard[1].first - heard[0].first, c.passes) << c.prefix;
  }
}

TEST(MusicStep, SilentStepsAndRestsTakeTime) {
  TestGame t;
  const auto heard = PlayTune(t, "C3XD");
  EXPECT_EQ(heard, (std::vector<std::pair<int, int>>{{1, 25}, {3, 112}, {4, 27}}));
}

TEST(MusicStep, CarriageReturnResetsOctaveAndDuration) {
  TestGame t;
  Game& game = *t.game;
  PlayTune(t, "++Q\r");
  EXPECT_EQ(game.music.MusicOctave, 2);
  EXPECT_EQ(game.music.MusicDuration, 1);
  EXPECT_EQ(game.music.MusicNote, 25);
}

TEST(MusicStep, RefusedNotesAreStillReadAndTimed) {
  TestGame t;
  Game& game = *t.game;
  game.options.Sound = false;
  game.music.MusicString = "QCD";
  MusicStep(game);
  EXPECT_EQ(game.music.MusicString, "D");
  EXPECT_EQ(game.music.MusicWait, 8);
  EXPECT_EQ(game.music.MusicNote, 25);
  // The record is not cleared in this test, so older entries may be there; only a 25 at its end
  // would mean the note sounded.
  EXPECT_TRUE(t.platform.positionsPlayed.empty() || t.platform.positionsPlayed.back().second != 25);
}

// The main loop steps the music once a pass, and ticks on every second pass: a tune of
// quarter-beat notes (four passes) moves on every two ticks.
TEST(MusicStep, OneStepPerLoopPass) {
  TestGame t;
  Game& game = *t.game;
  t.Play();
  t.platform.positionsPlayed.clear();
  game.music.MusicString = "\rICDE \r";  // as the play command leaves it
  for (int pass = 0; pass < 16; ++pass) RunPass(game);
  // Sixteen passes make eight ticks, so this is the count before the loop. Each note lasts two
  // ticks, which puts the closing carriage return's silence at start + 6.
  const long start = game.loop.ticks - 8;
  EXPECT_EQ(t.platform.positionsPlayed,
            (std::vector<std::pair<long, int>>{
                {start, 112}, {start, 25}, {start + 2, 27}, {start + 4, 29}, {start + 6, 112}}));
  EXPECT_EQ(t.platform.sleeps.size(), 16u);
}

TEST(MusicReset, RestoresTheStartState) {
  TestGame t;
  Game& game = *t.game;
  game.music.MusicOctave = 5;
  game.music.MusicNote = 3;
  game.music.MusicDuration = 16;
  MusicReset(game);
  EXPECT_EQ(game.music.MusicOctave, 2);
  EXPECT_EQ(game.music.MusicNote, 25);
  EXPECT_EQ(game.music.MusicDuration, 1);
}

}  // namespace
}  // namespace tessaly
