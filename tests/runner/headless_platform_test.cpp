// What the headless platform records stays bounded however long a run goes.
#include <gtest/gtest.h>

#include "headless/headless.h"

namespace tessaly {
namespace {

TEST(HeadlessPlatform, RecordsKeepTheirLatestEntriesAndStayBounded) {
  HeadlessPlatform platform;
  long tick = 0;
  platform.clock = &tick;
  constexpr int kCalls = 25'000;
  for (; tick < kCalls; ++tick) {
    platform.Sleep(static_cast<int>(tick));
    platform.PlayPosition(static_cast<int>(tick % 200));
    platform.MessageBox("File Error", std::to_string(tick));
  }
  EXPECT_LE(platform.sleeps.size(), 2 * HeadlessPlatform::kSleepsKept);
  EXPECT_GE(platform.sleeps.size(), HeadlessPlatform::kSleepsKept);
  EXPECT_LE(platform.positionsPlayed.size(), 2 * HeadlessPlatform::kSoundsKept);
  EXPECT_LE(platform.messageBoxes.size(), 2 * HeadlessPlatform::kDialogsKept);
  // The latest entries are there, in order.
  EXPECT_EQ(platform.sleeps.back(), kCalls - 1);
  EXPECT_EQ(platform.sleeps.front() + static_cast<int>(platform.sleeps.size()), kCalls);
  EXPECT_EQ(platform.positionsPlayed.back(),
            (std::pair<long, int>(kCalls - 1, (kCalls - 1) % 200)));
  EXPECT_EQ(platform.messageBoxes.back().text, std::to_string(kCalls - 1));
}

}  // namespace
}  // namespace tessaly
