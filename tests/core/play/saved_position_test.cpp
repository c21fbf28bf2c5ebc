// What a saved game keeps of a program: the position a label message left it at, and the
// name its lines gave it.
#include <gtest/gtest.h>

#include "codec/board_decoder.h"
#include "format/catalogue.h"
#include "format/world_header_io.h"
#include "play/file_commands.h"
#include "play/world_reader.h"
#include "play/world_writer.h"
#include "state/keyboard.h"
#include "support/loaded_world.h"
#include "support/play_world.h"
#include "support/result_checks.h"
#include "support/test_paths.h"
#include "text/labels.h"

namespace tessaly::testing {
namespace {

constexpr const char* kSleeper = "@Sleeper\r#end\r:wake\rGood morning.\r#end";

TEST(SavedProgramPosition, AMessageToAnObjectThatHasNotActedSurvivesASave) {
  FixtureWorld world;
  world.header.StartBoard = 1;
  world.AddBoard("Title");
  world.AddBoard("Bedroom").AddCreatureOn(
      kObject, 0x0F, FixtureCreature::At(5, 5).WithCycle(50).WithCode(kSleeper));
  LoadedWorld first;
  ASSERT_TRUE(first.Load(world));
  DecodeBoard(*first.game, 2);
  EXPECT_EQ(first.creature(2, 2).Name, "Sleeper") << "named by its first line";

  JumpToLabel(*first.game, 2, 2, ":wake");
  const auto saved = first.folder / "asleep.sav";
  ASSERT_TRUE(Succeeded(WriteSavedGame(*first.game, saved.string())));

  LoadedWorld second(first.folder);
  ASSERT_TRUE(LoadWorld(*second.game, saved.string()));
  DecodeBoard(*second.game, 2);
  EXPECT_EQ(second.creature(2, 2).Pointer, 14);
  EXPECT_EQ(second.creature(2, 2).Name, "Sleeper");
}

// A jump to a label on the program's first line leaves the pointer at -1, so that the next
// pass reads that line first: a saved game keeps it. A world file's negative positions
// start at 0.
TEST(SavedProgramPosition, AJumpToTheFirstLineSurvivesASaveAndAWorldFileStartsAtZero) {
  constexpr const char* kLooper = ":loop\r#give score 1\r#loop";
  FixtureWorld world;
  world.header.StartBoard = 1;
  world.AddBoard("Title");
  FixtureBoard& room = world.AddBoard("Room");
  room.AddCreatureOn(kObject, 0x0F, FixtureCreature::At(5, 5).WithCode(kLooper));
  room.AddCreatureOn(kObject, 0x0F,
                     FixtureCreature::At(7, 5).WithCode(kLooper).WithInstruction(-1));
  room.AddCreatureOn(kObject, 0x0F,
                     FixtureCreature::At(9, 5).WithCode(kLooper).WithInstruction(-7));
  LoadedWorld first;
  ASSERT_TRUE(first.Load(world));
  DecodeBoard(*first.game, 2);
  EXPECT_EQ(first.creature(2, 3).Pointer, 0);
  EXPECT_EQ(first.creature(2, 4).Pointer, 0);

  Creature& looper = first.creature(2, 2);
  looper.Pointer = -1;
  looper.Currentinst = -1;
  const auto saved = first.folder / "looping.sav";
  ASSERT_TRUE(Succeeded(WriteSavedGame(*first.game, saved.string())));
  LoadedWorld second(first.folder);
  ASSERT_TRUE(LoadWorld(*second.game, saved.string()));
  DecodeBoard(*second.game, 2);
  EXPECT_EQ(second.creature(2, 2).Pointer, -1);
  EXPECT_EQ(second.creature(2, 2).Currentinst, -1);
  EXPECT_EQ(second.creature(2, 3).Pointer, 0);
}

// The name is that of the last "@" line starting at or before the program's position, or
// that of its first line (a saved game keeps -1, before every line).
TEST(SavedProgramPosition, TheLastNameLineReachedNamesTheObject) {
  const struct {
    const char* code;
    int position;
    const char* name;
  } cases[] = {
      {"@Guard", 0, "Guard"},
      {"@", 0, ""},
      {"#end\r@Late", 0, ""},
      {"#end\r@Late", 5, "Late"},
      {"#cycle 1\r@guard\r#end", 16, "guard"},
      {"@first\r#cycle 1\r@second\r#end", 7, "first"},
      {"@first\r#cycle 1\r@second\r#end", 24, "second"},
      {"@first\r#cycle 1\r@second\r#end", -1, "first"},
      {" @Blank", 0, ""},
      {"#end\r @Blank\r#end", 13, ""},
      {"@Two words\r#end", 0, "Two words"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.code);
    SCOPED_TRACE(c.position);
    FixtureWorld world;
    world.header.SavedGameMark = kSavedGameMark;
    world.AddBoard("Only").AddCreatureOn(
        kObject, 0x0F, FixtureCreature::At(5, 5).WithCode(c.code).WithInstruction(c.position));
    LoadedWorld loaded;
    ASSERT_TRUE(loaded.Load(world));
    EXPECT_EQ(loaded.creature(1, 2).Pointer, c.position);
    EXPECT_EQ(loaded.creature(1, 2).Name, c.name);
  }
}

// Named on its second line, saved while it waits to send itself a message by that name:
// after the restore the message still arrives.
TEST(SavedProgramPosition, ANameFromALaterLineStillReceivesItsOwnMessages) {
  constexpr const char* kGuard =
      "#cycle 1\r@guard\r#idle\r#send guard:wake\r#end\r:wake\r#give score 5\r#end";
  constexpr int kAtTheSend = 22;
  FixtureWorld world;
  world.header.StartBoard = 1;
  world.AddBoard("Title");
  world.AddBoard("Room").AddCreatureOn(kObject, 0x0F,
                                       FixtureCreature::At(5, 5).WithCycle(1).WithCode(kGuard));
  TestGame played;
  ASSERT_TRUE(PlayFixtureWorld(played, world));
  Game& game = *played.game;
  TickWith(game, {kKeyRight});  // the first step starts the clock
  for (int tick = 0; tick < 5 && game.creature(2, 2).Pointer != kAtTheSend; ++tick)
    TickWith(game, {});
  ASSERT_EQ(game.creature(2, 2).Pointer, kAtTheSend);
  ASSERT_EQ(game.creature(2, 2).Name, "guard");

  const auto saved = ScratchDir() / "guard.sav";
  ASSERT_TRUE(Succeeded(WriteSavedGame(game, saved.string())));
  TestGame restored;
  restored.platform.dialogAnswers = {saved.string()};
  ASSERT_TRUE(RestoreGameCommand(*restored.game));
  EXPECT_EQ(restored.game->creature(2, 2).Name, "guard");
  const int score = restored.game->state.score;
  for (int tick = 0; tick < 3; ++tick) TickWith(*restored.game, {});
  EXPECT_EQ(restored.game->state.score, score + 5) << "the message to itself arrived";
}

}  // namespace
}  // namespace tessaly::testing
