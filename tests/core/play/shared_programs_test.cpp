// A board whose objects share one program that their copies could not carry: saved in the
// middle of a game, it is written with the programs that are still the same stored once,
// and restores to the same game.
#include <gtest/gtest.h>

#include "codec/board_encoder.h"
#include "play/file_commands.h"
#include "play/world_writer.h"
#include "support/board_setup.h"
#include "support/generated_worlds.h"
#include "support/play_world.h"
#include "support/result_checks.h"
#include "support/test_paths.h"

namespace tessaly::testing {
namespace {

constexpr int kBoard = 2;

TEST(SharedPrograms, AGameOnABoardOfOneSharedProgramSavesAndRestores) {
  TestGame played;
  ASSERT_TRUE(PlayFixtureWorld(played, SharedProgramWorld()));
  Game& game = *played.game;
  ASSERT_EQ(game.state.CurrentBoard, kBoard);
  for (int tick = 0; tick < 30; ++tick) TickWith(game, {});
  EXPECT_GT(game.state.score, 0) << "the objects ran their program";
  // Two objects change their program, as a #zap does: theirs are no longer the same.
  game.creature(kBoard, 9).Code[8] = '\'';
  game.creature(kBoard, 200).Code += "\r#end";
  game.creature(kBoard, 200).Length = static_cast<std::int16_t>(SharedProgram().size() + 5);

  // 254 copies would pass the record's limit: the save shares the ones still the same.
  const auto saved = ScratchDir() / "keepers.sav";
  ASSERT_TRUE(Succeeded(WriteSavedGame(game, saved.string())));
  TestGame restored;
  restored.platform.dialogAnswers = {saved.string()};
  ASSERT_TRUE(RestoreGameCommand(*restored.game));
  Game& again = *restored.game;
  ASSERT_EQ(again.state.CurrentBoard, kBoard);
  for (int s = 1; s <= kSlotCount; ++s) {
    SCOPED_TRACE(s);
    const Creature& was = game.creature(kBoard, s);
    const Creature& now = again.creature(kBoard, s);
    EXPECT_EQ(now.Code, was.Code);
    EXPECT_EQ(now.Length, was.Length);
    EXPECT_EQ(now.Pointer, was.Pointer);
    EXPECT_EQ(now.Name, was.Name);
  }
  EXPECT_EQ(again.state.score, game.state.score);
  // Everything else the file keeps: saved again, the restored game gives the same bytes.
  EXPECT_EQ(ValueOf(EncodeSavedGame(again)), ValueOf(EncodeSavedGame(game)));
}

}  // namespace
}  // namespace tessaly::testing
