// State files: a game kept at any moment (a window open, music queued) and read back into
// another game of the same world plays on exactly as the game it was saved from; a file of
// another world, of a newer version, damaged or holding what cannot be played is refused.
#include "play/state_file.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "support/busy_play.h"
#include "support/result_checks.h"

namespace tessaly {
namespace {

using testing::ExpectSameState;
using testing::Frontend;
using testing::KeySource;
using testing::PlayUntilTheWindowOpens;

TEST(StateFile, ALoadedStatePlaysOnAsTheGameItWasSavedFrom) {
  Frontend original, loader;
  PlayUntilTheWindowOpens(original);
  const std::vector<std::uint8_t> bytes = EncodeStateFile(original.game(), 1'700'000'000);
  // The game it is read into is the same world, in the middle of a game of its own.
  PlayUntilTheWindowOpens(loader);
  KeySource otherKeys(9);
  for (int i = 0; i < 40; ++i) loader.Tick(otherKeys.Next(loader.game()));
  auto state = DecodeStateFile(bytes, loader.game().worldFile);
  ASSERT_TRUE(state) << state.reason();
  ExpectSameState(**state, original.game(), original.game().loop.ticks);
  EXPECT_EQ((*state)->worldFile.data(), loader.game().worldFile.data()) << "the world is shared";
  loader.game().TakeState(**state);
  loader.held = original.held;
  original.TakeSounds();
  loader.TakeSounds();

  KeySource keys(17);
  bool drawnWhole = false;
  for (int i = 1; i <= 1000 && !::testing::Test::HasFailure(); ++i) {
    const std::vector<int> held = keys.Next(original.game());
    original.Tick(held);
    loader.Tick(held);
    EXPECT_EQ(loader.TakeSounds(), original.TakeSounds()) << "tick " << i;
    // The window is drawn anew when it next changes; once closed, the board under it too.
    drawnWhole |= !original.game().state.ScrollOpen;
    if (drawnWhole) {
      EXPECT_TRUE(loader.game().screen.FrameAll == original.game().screen.FrameAll) << i;
    }
  }
  EXPECT_TRUE(drawnWhole);
  ExpectSameState(loader.game(), original.game(), original.game().loop.ticks);
}

TEST(StateFile, SaysWhenAndWhereItWasSaved) {
  Frontend f;
  PlayUntilTheWindowOpens(f);
  const auto info = ReadStateFileInfo(EncodeStateFile(f.game(), 1'700'000'123));
  ASSERT_TRUE(info) << info.reason();
  EXPECT_EQ(info->savedAt, 1'700'000'123);
  EXPECT_EQ(info->ticks, f.game().loop.ticks);
  EXPECT_EQ(info->boardName, "Start");
  EXPECT_EQ(info->worldHash, WorldHashOf(f.game()));
}

// The offset of the version field: just after the mark.
constexpr std::size_t kVersionAt = std::strlen("TESSALY-STATE\n");

TEST(StateFile, RefusesWhatItCannotPlay) {
  Frontend f, other;
  PlayUntilTheWindowOpens(f);
  PlayUntilTheWindowOpens(other, true);  // the same boards, other programs: another world
  const std::vector<std::uint8_t> good = EncodeStateFile(f.game(), 0);
  const WorldBytes& world = f.game().worldFile;
  auto changed = [&](const std::function<void(std::vector<std::uint8_t>&)>& change) {
    std::vector<std::uint8_t> bytes = good;
    change(bytes);
    return bytes;
  };
  auto unplayable = std::make_unique<PlayState>(f.game());
  unplayable->state.CurrentBoard = kBoardCount + 1;
  std::vector<std::uint8_t> worldBytes(world.begin(), world.end());
  const struct {
    const char* what;
    std::vector<std::uint8_t> bytes;
    const WorldBytes& world;
    const char* reason;
  } cases[] = {
      {"another world", good, other.game().worldFile, "saved in another world"},
      {"a byte of the body changed",
       changed([](auto& b) { b[b.size() / 2] = static_cast<std::uint8_t>(b[b.size() / 2] ^ 1); }),
       world, "damaged"},
      {"cut short", changed([](auto& b) { b.resize(b.size() - 10); }), world, "damaged"},
      {"cut in its header", changed([](auto& b) { b.resize(kVersionAt + 6); }), world, "cut short"},
      {"a newer version", changed([](auto& b) { b[kVersionAt] = 2; }), world, "of version 2"},
      {"a world file", worldBytes, world, "not a state file"},
      {"a board that is none", EncodeStateFile(*unplayable, 0), world, "cannot be played"},
  };
  for (const auto& c : cases) {
    const auto state = DecodeStateFile(c.bytes, c.world);
    ASSERT_FALSE(state) << c.what;
    EXPECT_NE(state.reason().find(c.reason), std::string::npos) << c.what << ": " << state.reason();
  }
  EXPECT_TRUE(DecodeStateFile(good, world)) << "the file itself is sound";
}

}  // namespace
}  // namespace tessaly
