// Flags set by a program are kept as a saved game keeps them, so nothing a program set
// tests differently once the game is restored.
#include <gtest/gtest.h>

#include "play/world_reader.h"
#include "play/world_writer.h"
#include "script/world_commands.h"
#include "support/play_world.h"
#include "support/result_checks.h"
#include "support/script_fixture.h"
#include "support/test_paths.h"
#include "text/flags.h"

namespace tessaly::testing {
namespace {

// Sets flags in a running world, saves it, loads the file into a second board and puts the same
// questions to both games. Set already trims and cuts the name, so the stored text fits the saved
// form and the restore changes nothing. Lookups cut their argument too, and ignore case.
TEST(SavedFlags, ALongOrPaddedFlagTestsTheSameAfterARestore) {
  FixtureWorld world;
  world.header.StartBoard = 1;
  world.AddBoard("Title");
  world.AddBoard("Room").AddCreatureOn(kObject, 0x0F, FixtureCreature::At(5, 5).WithCode("#end"));
  ScriptBoard before;
  ASSERT_TRUE(PlayFixtureWorld(before.t, world));
  const char* longFlag = "#set the_drawbridge_is_lowered_now";
  before.Run(CommandSet, 2, longFlag);
  before.Run(CommandSet, 2, "#set  padded ");
  const auto saved = ScratchDir() / "flags.sav";
  ASSERT_TRUE(Succeeded(WriteSavedGame(before.game, saved.string())));

  ScriptBoard after;
  ASSERT_TRUE(LoadWorld(after.game, saved.string()));
  for (Game* game : {&before.game, &after.game}) {
    SCOPED_TRACE(game == &before.game ? "before the save" : "after the restore");
    EXPECT_EQ(game->state.WorldFlags[0], "the_drawbridge_is_lo");
    EXPECT_EQ(game->state.WorldFlags[1], "padded");
    EXPECT_TRUE(FlagIsSet(game->state, "the_drawbridge_is_lowered_now"));
    EXPECT_TRUE(FlagIsSet(game->state, "PADDED"));
  }
  // Clear cuts its argument to the same 20 characters; otherwise the full name would not match the
  // stored "the_drawbridge_is_lo" and the flag could not be cleared by the name it was set with.
  after.Run(CommandClear, 2, "#clear the_drawbridge_is_lowered_now");
  EXPECT_EQ(after.game.state.WorldFlags[0], "");
}

}  // namespace
}  // namespace tessaly::testing
