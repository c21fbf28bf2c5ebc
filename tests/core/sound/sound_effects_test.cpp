/*
 * Checks which sounds are let through, how sound starts up, and what the player is told when it
 * fails. PlaySFX is driven through a table of gates and through short sequences, where the
 * SoundThisTick mark carries over from one call to the next. The energizer warning is tested apart
 * because it follows fewer gates. The start-up tests use a bare HeadlessPlatform that can fail or
 * report another version, and read the results from SoundAvailable and the recorded message boxes.
 */
#include "sound/sound_effects.h"

#include <gtest/gtest.h>

#include "play/game_tick.h"
#include "play/main_loop.h"
#include "play/make_game.h"
#include "support/board_setup.h"

namespace tessaly {
namespace {

using testing::TestGame;

// One row of the gate table: the state PlaySFX looks at, the code asked for, and whether it should
// reach the platform.
struct GateCase {
  const char* name;
  bool available;
  bool option;
  const char* music;
  std::int16_t energizer;
  bool gameOver;
  bool soundThisTick;
  std::uint8_t code;
  bool plays;
};

// GoogleTest finds this by argument-dependent lookup and prints the row's name on a failure;
// without it the struct would be shown as raw bytes.
void PrintTo(const GateCase& c, std::ostream* os) {
  *os << c.name;
}

class PlaySfxGates : public ::testing::TestWithParam<GateCase> {};

TEST_P(PlaySfxGates, DecidesWhetherTheSoundStarts) {
  const GateCase& c = GetParam();
  TestGame t;
  Game& game = *t.game;
  t.platform.positionsPlayed.clear();
  // Every input the table varies is set here, so a row does not depend on how TestGame leaves the
  // game.
  game.sound.SoundAvailable = c.available;
  game.options.Sound = c.option;
  game.music.MusicString = c.music;
  game.header.EnergizerTime = c.energizer;
  game.state.GameOver = c.gameOver;
  game.sound.SoundThisTick = c.soundThisTick;
  PlaySFX(game, c.code);
  EXPECT_EQ(t.Sounds(), c.plays ? std::vector<int>{c.code} : std::vector<int>{});
  // A refused sound is not an error, so no row may bring up a message box.
  EXPECT_TRUE(t.platform.messageBoxes.empty());
}

// With a tune waiting, codes 82 and 111 are held back while 37, 81 and 112 pass, which pins both
// edges of the range a tune silences. A new row needs a unique name of letters, digits and
// underscores, since GoogleTest builds the test name from it.
INSTANTIATE_TEST_SUITE_P(
    Table, PlaySfxGates,
    ::testing::Values(
        GateCase{"plain_effect", true, true, "", 0, false, false, 'V', true},
        GateCase{"no_library", false, true, "", 0, false, false, 'V', false},
        GateCase{"no_library_not_even_silence", false, true, "", 0, false, false, 112, false},
        GateCase{"sound_option_off", true, false, "", 0, false, false, 'V', false},
        GateCase{"sound_option_off_refuses_notes", true, false, "", 0, false, false, 25, false},
        GateCase{"tune_silences_effect_82", true, true, "CDE", 0, false, false, 82, false},
        GateCase{"tune_silences_effect_111", true, true, "CDE", 0, false, false, 111, false},
        GateCase{"tune_lets_ricochet_81", true, true, "CDE", 0, false, false, 81, true},
        GateCase{"tune_lets_notes", true, true, "CDE", 0, false, false, 37, true},
        GateCase{"energized_refuses_notes", true, true, "", 5, false, false, 25, false},
        GateCase{"energized_refuses_ricochet", true, true, "", 5, false, false, 81, false},
        GateCase{"game_over_refuses_effects", true, true, "", 0, true, false, 'm', false},
        GateCase{"second_effect_of_tick", true, true, "", 0, false, true, 'V', false},
        // Silence gets through every gate but a missing library, so nothing sounds for ever.
        GateCase{"silence_with_option_off", true, false, "", 0, false, false, 112, true},
        GateCase{"silence_during_tune", true, true, "CDE", 0, false, false, 112, true},
        GateCase{"silence_while_energized", true, true, "", 5, false, false, 112, true},
        GateCase{"silence_after_game_over", true, true, "", 0, true, false, 112, true},
        GateCase{"silence_past_all_gates", true, false, "CDE", 5, true, true, 112, true},
        GateCase{"note_after_effect_of_tick", true, true, "", 0, false, true, 25, true},
        GateCase{"silence_after_effect_of_tick", true, true, "", 0, false, true, 112, true}),
    [](const auto& test) { return std::string(test.param.name); });

TEST(PlaySfx, OneOrdinaryEffectPerTickUntilSilenceFreesIt) {
  TestGame t;
  Game& game = *t.game;
  t.platform.positionsPlayed.clear();
  // Starts with the mark clear, so the first 'R' plays and sets it. The second is dropped, which
  // is why 'R' appears once in the expected list.
  game.sound.SoundThisTick = false;
  PlaySFX(game, 'R');  // a key is taken
  PlaySFX(game, 'R');  // a second key in the same tick
  PlaySFX(game, 25);   // notes always pass
  PlaySFX(game, 112);  // silence clears the mark...
  PlaySFX(game, 'V');  // ...so an effect may play again
  EXPECT_EQ(t.Sounds(), (std::vector<int>{'R', 25, 112, 'V'}));
}

// The failure is switched on after the game is made, so the library already counts as available
// and the error comes from the play itself. The text therefore begins with "PlaySFX" and not
// "Init".
TEST(PlaySfx, FailedPlayIsReportedAndTheGameGoesOn) {
  TestGame t;
  t.platform.soundFails = true;
  PlaySFX(*t.game, 'V');
  ASSERT_EQ(t.platform.messageBoxes.size(), 1u);
  EXPECT_EQ(t.platform.messageBoxes[0].title, "Bass error");
  EXPECT_EQ(t.platform.messageBoxes[0].text, "PlaySFX: Can't Find a Free Sound Driver");
}

// Clearing the mark does not depend on the Sound option, so a silence sent while sound is off
// still lets a later effect through.
TEST(PlaySfx, SilencePassingTheGatesStillFreesTheTick) {
  TestGame t;
  Game& game = *t.game;
  game.options.Sound = false;
  game.sound.SoundThisTick = true;
  PlaySFX(game, 112);
  EXPECT_FALSE(game.sound.SoundThisTick);
}

// The warning as the tick plays it: with or without the Sound option, never without a library.
TEST(EnergizerWarning, PlaysPastTheGatesButNotWithoutALibrary) {
  struct Case {
    bool available;
    bool option;
    bool plays;
  };
  // All four combinations are run; the outcome follows the first field alone.
  for (const Case c : {Case{true, true, true}, Case{true, false, true}, Case{false, true, false},
                       Case{false, false, false}}) {
    TestGame t;
    Game& game = *t.game;
    t.Play();
    // Drops whatever starting play has sounded, so only the tick's own sound is compared.
    t.platform.positionsPlayed.clear();
    game.sound.SoundAvailable = c.available;
    game.options.Sound = c.option;
    // At 13 the tick plays code 103. The energizer is still running then, a state in which PlaySFX
    // refuses notes and effects, so the warning cannot be subject to that gate.
    game.header.EnergizerTime = 13;
    GameTick(game);
    EXPECT_EQ(t.Sounds(), c.plays ? std::vector<int>{103} : std::vector<int>{})
        << c.available << c.option;
    EXPECT_TRUE(t.platform.messageBoxes.empty());
  }
}

// The single box comes from StartUp. The warning must add none, or a player without a sound device
// would be interrupted during play.
TEST(EnergizerWarning, WithoutADeviceShowsOnlyTheStartUpBox) {
  HeadlessPlatform platform;
  platform.soundFails = true;
  auto game = MakeGame(platform.seams());
  StartUp(*game);
  game->header.EnergizerTime = 13;
  PlayEnergizerWarning(*game);
  ASSERT_EQ(platform.messageBoxes.size(), 1u);
  EXPECT_EQ(platform.messageBoxes[0].text, "Init: Can't Find a Free Sound Driver");
}

// Reports a version that StartSound refuses while everything else works as in the headless
// platform.
class OldLibrary : public HeadlessPlatform {
 public:
  // The low 16 bits hold the first number and the high 16 bits the second, so this value reads as
  // "1.5".
  std::uint32_t Version() override { return 1 | (5u << 16); }
};

TEST(StartSound, WorkingLibraryMakesSoundAvailable) {
  HeadlessPlatform platform;
  auto game = MakeGame(platform.seams());
  StartSound(*game);
  EXPECT_TRUE(game->sound.SoundAvailable);
  EXPECT_NE(game->sound.EffectsLoaded, 0);
  EXPECT_TRUE(platform.messageBoxes.empty());
}

TEST(StartSound, MissingDeviceIsReportedOnceAndLeavesTheGameSilent) {
  HeadlessPlatform platform;
  platform.soundFails = true;
  auto game = MakeGame(platform.seams());
  StartSound(*game);
  EXPECT_FALSE(game->sound.SoundAvailable);
  ASSERT_EQ(platform.messageBoxes.size(), 1u);
  EXPECT_EQ(platform.messageBoxes[0].title, "Bass error");
  EXPECT_EQ(platform.messageBoxes[0].text, "Init: Can't Find a Free Sound Driver");
  // With SoundAvailable false the call stops at the first gate: nothing is recorded and the box
  // count stays at 1.
  PlaySFX(*game, 'V');
  EXPECT_TRUE(platform.positionsPlayed.empty());
  EXPECT_EQ(platform.messageBoxes.size(), 1u);
}

TEST(StartSound, WrongLibraryVersionIsRefused) {
  OldLibrary platform;
  auto game = MakeGame(platform.seams());
  EXPECT_EQ(BassVersionText(*game), "1.5");
  StartSound(*game);
  EXPECT_FALSE(game->sound.SoundAvailable);
  ASSERT_EQ(platform.messageBoxes.size(), 1u);
  // The device itself did not fail, so the box carries the text for error code 0, even though
  // sound is refused.
  EXPECT_EQ(platform.messageBoxes[0].text, "Init: All is OK");
}

// Codes with no text of their own, such as 4 and 25, give an empty string; the "mystery" text
// belongs to -1.
TEST(BassErrorText, NamesTheLibraryCodes) {
  const std::pair<int, const char*> table[] = {{-1, "Some Other Mystery Error"},
                                               {0, "All is OK"},
                                               {2, "Can't Open the File"},
                                               {8, "BASS_Init Has Not Been Successfully Called"},
                                               {24, "Not Playing"},
                                               {4, ""},
                                               {25, ""}};
  for (const auto& [code, text] : table) EXPECT_EQ(BassErrorText(code), text) << code;
}

TEST(ToggleSound, SwitchingOffSilencesFirstAndTicksTheMenu) {
  TestGame t;
  Game& game = *t.game;
  t.platform.positionsPlayed.clear();
  ToggleSound(game);
  EXPECT_FALSE(game.options.Sound);
  EXPECT_FALSE(t.platform.menuChecked.at(MenuItem::Sound));
  EXPECT_EQ(t.Sounds(), std::vector<int>{112});
  ToggleSound(game);
  EXPECT_TRUE(game.options.Sound);
  EXPECT_TRUE(t.platform.menuChecked.at(MenuItem::Sound));
  // Still the one silence from switching off: turning the option back on makes no sound.
  EXPECT_EQ(t.Sounds(), std::vector<int>{112});
}

}  // namespace
}  // namespace tessaly
