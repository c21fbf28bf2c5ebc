// What the headless platform records stays bounded however long a run goes, and its sync
// to the disk is the system's own.
#include <gtest/gtest.h>

#include <filesystem>

#include "headless/headless.h"
#include "posix/disk_sync.h"
#include "support/result_checks.h"
#include "support/test_paths.h"
#include "support/world_fixture.h"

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

TEST(HeadlessPlatform, SyncsFilesAndFoldersAndReportsWhatCannotBeSynced) {
  const std::filesystem::path folder = testing::ScratchDir();
  const std::filesystem::path file = folder / "game.sav";
  testing::WriteBytes(file, {1, 2, 3});
  HeadlessPlatform platform;
  EXPECT_TRUE(testing::Succeeded(platform.SyncToDisk(file.string())));
  EXPECT_TRUE(testing::Succeeded(platform.SyncToDisk(folder.string())));
  const Status missing = platform.SyncToDisk((folder / "missing").string());
  EXPECT_FALSE(missing);
  EXPECT_EQ(missing.reason(), "No such file or directory");
  EXPECT_EQ(platform.synced.size(), 3u);
  platform.syncFailure = "Input/output error";
  const Status failing = platform.SyncToDisk(file.string());
  EXPECT_FALSE(failing);
  EXPECT_EQ(failing.reason(), "Input/output error");
  EXPECT_TRUE(testing::Succeeded(SyncPathToDisk(file.string()))) << "the file itself is fine";
  // A file its owner may write but not read, as a strict umask leaves a new one.
  std::filesystem::permissions(file, std::filesystem::perms::owner_write);
  EXPECT_TRUE(testing::Succeeded(SyncPathToDisk(file.string())));
}

}  // namespace
}  // namespace tessaly
