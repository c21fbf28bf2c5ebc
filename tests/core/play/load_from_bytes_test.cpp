// A world or saved game loaded from its bytes is the game its file gives.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "codec/board_encoder.h"
#include "display/board_view.h"
#include "headless/state_json.h"
#include "play/file_commands.h"
#include "play/main_loop.h"
#include "play/make_game.h"
#include "play/world_reader.h"
#include "support/loaded_world.h"
#include "support/result_checks.h"
#include "support/test_paths.h"

namespace tessaly {
namespace {

using testing::LoadedWorld;

// Encodes a game that NewGame has started, so the bytes are those of a save and not of the plain
// world. The load is checked with EXPECT because ASSERT cannot be used in a function that returns
// a value.
std::vector<std::uint8_t> SavedAfterPlay() {
  LoadedWorld played;
  EXPECT_TRUE(played.Load(testing::SmallWorld()));
  NewGame(*played.game);
  return testing::ValueOf(EncodeSavedGame(*played.game));
}

// Everything the runner shows of a game, the screen and the file held.
std::string Shown(LoadedWorld& loaded) {
  const RunRecord record{&loaded.platform.messageBoxes, nullptr};
  const Frame& frame = loaded.game->screen.FrameAll;
  // The pixels and the file bytes are added to the JSON, so a difference in either one makes the
  // strings unequal.
  return StateJson(*loaded.game, record) + std::string(frame.begin(), frame.end()) +
         std::string(loaded.game->worldFile.begin(), loaded.game->worldFile.end());
}

// `restore` chooses RestoreGame over LoadWorld, and `loads` is the outcome expected of both
// routes.
struct Case {
  const char* what;
  std::vector<std::uint8_t> bytes;
  bool restore;
  bool loads;
};

TEST(LoadFromBytes, GivesTheSameGameAsTheFile) {
  std::vector<std::uint8_t> tooLong = testing::SmallWorld().Bytes();
  // The world's own bytes stay in front and the rest is filled with 7, up to 3,278,412 bytes, 1000
  // more than 512 + 100 * 32769.
  tooLong.resize(512 + 100 * 32769 + 1000, 7);
  const std::vector<Case> cases = {
      {"a world", testing::SmallWorld().Bytes(), false, true},
      {"a saved game restored", SavedAfterPlay(), true, true},
      {"a world past the most a world uses", tooLong, false, true},
      {"bytes that are not a world", {1, 2, 3}, false, false},
      {"bytes that are not a saved game", {1, 2, 3}, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    LoadedWorld fromBytes;
    LoadedWorld fromFile;
    // The same path goes to both routes, since it is kept as WorldFileName and two paths would
    // make equal games differ.
    const std::string path = (fromFile.folder / "GAME.SAV").string();
    testing::WriteBytes(path, c.bytes);
    const Status byPath =
        c.restore ? RestoreGame(*fromFile.game, path) : LoadWorld(*fromFile.game, path);
    const Status byBytes = c.restore ? RestoreGame(*fromBytes.game, c.bytes, path)
                                     : LoadWorld(*fromBytes.game, c.bytes, path);
    EXPECT_EQ(byPath.ok(), c.loads);
    EXPECT_EQ(byBytes.ok(), c.loads);
    EXPECT_EQ(byPath.reason(), byBytes.reason());
    // A refused file leaves no name behind, by either route.
    EXPECT_EQ(fromBytes.game->state.WorldFileName, c.loads ? path : "");
    // Compared whole: a failure would print megabytes.
    EXPECT_TRUE(Shown(fromFile) == Shown(fromBytes));
  }
}

}  // namespace
}  // namespace tessaly
