// What a saved game keeps of a program: the position a label message left it at, and the
// name its first line gives it.
#include <gtest/gtest.h>

#include "loaded_world.h"
#include "script/labels.h"
#include "world/catalogue.h"
#include "world/world_reader.h"
#include "world/world_writer.h"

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
  ASSERT_EQ(WriteSavedGame(*first.game, saved.string()), std::nullopt);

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
  ASSERT_EQ(WriteSavedGame(*first.game, saved.string()), std::nullopt);
  LoadedWorld second(first.folder);
  ASSERT_TRUE(LoadWorld(*second.game, saved.string()));
  DecodeBoard(*second.game, 2);
  EXPECT_EQ(second.creature(2, 2).Pointer, -1);
  EXPECT_EQ(second.creature(2, 2).Currentinst, -1);
  EXPECT_EQ(second.creature(2, 3).Pointer, 0);
}

TEST(SavedProgramPosition, OnlyAFirstLineStartingWithAnAtSignNamesTheObject) {
  const struct {
    const char* code;
    const char* name;
  } cases[] = {
      {"@Guard", "Guard"},
      {"@", ""},
      {"#end\r@Late", ""},
      {" @Blank", ""},
      {"@Two words\r#end", "Two words"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.code);
    FixtureWorld world;
    world.AddBoard("Only").AddCreatureOn(kObject, 0x0F, FixtureCreature::At(5, 5).WithCode(c.code));
    LoadedWorld loaded;
    ASSERT_TRUE(loaded.Load(world));
    EXPECT_EQ(loaded.creature(1, 2).Name, c.name);
  }
}

}  // namespace
}  // namespace tessaly::testing
