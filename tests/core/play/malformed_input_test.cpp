// Damaged files load or are refused cleanly; the test build runs under the sanitizers.
#include <gtest/gtest.h>

#include <random>

#include "codec/board_decoder.h"
#include "play/world_reader.h"
#include "play/world_writer.h"
#include "state/keyboard.h"
#include "support/board_setup.h"
#include "support/generated_worlds.h"
#include "support/loaded_world.h"
#include "support/run_program.h"
#include "support/test_paths.h"

namespace tessaly::testing {
namespace {

// Loads, decodes every board, saves and loads the save again.
void Exercise(LoadedWorld& lw, const std::vector<std::uint8_t>& bytes) {
  lw.platform.messageBoxes.clear();
  const Status loaded = lw.Load(bytes);
  EXPECT_EQ(loaded.ok(), lw.platform.messageBoxes.empty());
  if (!loaded) return;
  for (int b = 1; b <= kBoardCount; ++b) DecodeBoard(*lw.game, b);
  const auto saved = lw.folder / "again.sav";
  if (WriteSavedGame(*lw.game, saved.string())) {
    EXPECT_TRUE(LoadWorld(*lw.game, saved.string()));
  }
}

TEST(MalformedInput, TruncatedAtAnyOffset) {
  const std::vector<std::uint8_t> whole = GeneratedWorld(7).Bytes();
  LoadedWorld lw;
  for (std::size_t cut = 0; cut < whole.size(); cut += cut < 620 ? 3 : 53) {
    SCOPED_TRACE(cut);
    Exercise(lw, std::vector<std::uint8_t>(whole.begin(), whole.begin() + cut));
  }
}

TEST(MalformedInput, RandomByteFlips) {
  const std::vector<std::uint8_t> whole = GeneratedWorld(11).Bytes();
  std::mt19937 engine(2024);
  LoadedWorld lw;
  for (int round = 0; round < 120; ++round) {
    std::vector<std::uint8_t> bytes = whole;
    const int flips = std::uniform_int_distribution<int>(1, 12)(engine);
    for (int i = 0; i < flips; ++i) {
      const std::size_t at =
          std::uniform_int_distribution<std::size_t>(2, bytes.size() - 1)(engine);
      bytes[at] = static_cast<std::uint8_t>(std::uniform_int_distribution<int>(0, 255)(engine));
    }
    SCOPED_TRACE(round);
    Exercise(lw, bytes);
  }
}

// The demo world cut at every byte offset: each cut loads (its boards decoded, and every
// few cuts the start board played a few ticks) or is refused with its message. The offsets
// are dealt out to eight cases that the test command runs side by side.
constexpr int kCutSlices = 8;
class DemoWorldCut : public ::testing::TestWithParam<int> {};

TEST_P(DemoWorldCut, LoadsOrIsRefusedAtEveryOffset) {
  LoadedWorld lw;
  const std::string file = ReadFile(BundledWorld("demo"));
  const std::vector<std::uint8_t> whole(file.begin(), file.end());
  ASSERT_GT(whole.size(), 1000u);
  for (std::size_t cut = static_cast<std::size_t>(GetParam()); cut <= whole.size();
       cut += kCutSlices) {
    SCOPED_TRACE(cut);
    lw.platform.messageBoxes.clear();
    const Status loaded = lw.Load(std::vector<std::uint8_t>(whole.begin(), whole.begin() + cut));
    ASSERT_EQ(loaded.ok(), lw.platform.messageBoxes.empty());
    if (!loaded) {
      EXPECT_EQ(lw.platform.messageBoxes[0].title, "File Error");
      EXPECT_EQ(lw.platform.messageBoxes[0].text, loaded.reason());
      EXPECT_LT(cut, 512u + 200u) << "a cut after the first board's start still loads";
      continue;
    }
    if (cut % (kCutSlices * 4) >= kCutSlices) continue;
    TickWith(*lw.game, {'P'});
    for (int tick = 0; tick < 5; ++tick) TickWith(*lw.game, {kKeyRight});
  }
}

INSTANTIATE_TEST_SUITE_P(Offsets, DemoWorldCut, ::testing::Range(0, kCutSlices));

}  // namespace
}  // namespace tessaly::testing
