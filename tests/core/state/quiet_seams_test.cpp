// A game made with none of the frontend's seams gets quiet ones: it loads, plays and saves
// without a screen, dialogs, sound or a disk to sync.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "codec/board_encoder.h"
#include "format/catalogue.h"
#include "play/file_commands.h"
#include "play/main_loop.h"
#include "play/make_game.h"
#include "play/world_reader.h"
#include "play/world_writer.h"
#include "state/keyboard.h"
#include "support/result_checks.h"
#include "support/test_paths.h"
#include "support/world_fixture.h"

namespace tessaly {
namespace {

testing::FixtureWorld WorldWithAConveyor() {
  testing::FixtureWorld world;
  world.AddBoard("Title");
  testing::FixtureBoard& start = world.AddBoard("Start");
  testing::FixtureCreature conveyor;
  conveyor.x = 5;
  conveyor.y = 5;
  start.AddCreatureOn(kClockwise, 0x0E, conveyor);
  return world;
}

TEST(QuietSeams, AGameWithNoSeamsLoadsPlaysAndSaves) {
  auto game = MakeGame();
  StartUp(*game);
  EXPECT_FALSE(game->sound.SoundAvailable);
  ASSERT_TRUE(LoadWorld(*game, WorldWithAConveyor().Bytes(), "QUIET.QOR"));
  KeyDown(*game, 'P');
  for (int pass = 0; pass < 40; ++pass) RunPass(*game);
  KeyUp(*game, 'P');
  EXPECT_EQ(game->state.Mode, kModePlaying);
  EXPECT_GT(game->loop.ticks, 10);

  // The dialogs are cancelled, so the file commands do nothing.
  EXPECT_FALSE(LoadWorldCommand(*game));
  SaveGameCommand(*game);
  EXPECT_EQ(game->state.WorldFileName, "QUIET.QOR");

  const auto bytes = EncodeSavedGame(*game);
  ASSERT_TRUE(bytes) << bytes.reason();
  const auto path = testing::ScratchDir() / "quiet.sav";
  EXPECT_TRUE(testing::Succeeded(WriteSavedGame(*game, path.string())));
  EXPECT_EQ(std::filesystem::file_size(path), bytes->size());

  auto restored = MakeGame();
  StartUp(*restored);
  ASSERT_TRUE(RestoreGame(*restored, *bytes, "QUIET.SAV"));
  EXPECT_EQ(restored->state.CurrentBoard, game->state.CurrentBoard);
  EXPECT_EQ(restored->player().Xloc, game->player().Xloc);
}

}  // namespace
}  // namespace tessaly
