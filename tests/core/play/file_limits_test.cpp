// What the reader takes from a file: only regular files, and no more bytes than a world of
// 100 full boards can use.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include "play/world_reader.h"
#include "support/loaded_world.h"

namespace tessaly::testing {
namespace {

// 512 + 3276900 = 3277412 bytes.
constexpr std::size_t kMostBytesUsed = 512 + 100 * std::size_t{32769};

TEST(WorldFileLimits, BytesPastWhatBoardsCanUseAreNotRead) {
  LoadedWorld plain;
  ASSERT_TRUE(plain.Load(SmallWorld()));
  LoadedWorld padded;
  FixtureWorld world = SmallWorld();
  // Zeros of twice the limit, 6554824 bytes, put the file well over it however small the world in
  // front is. The reader must stop at exactly 3277412, and the boards must come out as in the
  // unpadded world.
  world.trailing.assign(2 * kMostBytesUsed, 0);
  ASSERT_TRUE(padded.Load(world));
  EXPECT_EQ(padded.game->worldFile.size(), kMostBytesUsed);
  EXPECT_EQ(padded.game->header.BoardCount, plain.game->header.BoardCount);
  EXPECT_TRUE(padded.board(2) == plain.board(2));
  EXPECT_TRUE(padded.creature(2, 1) == plain.creature(2, 1));
}

TEST(WorldFileLimits, OnlyRegularFilesAreRead) {
  LoadedWorld lw;
  const auto fifo = lw.folder / "pipe.qor";
  // Opening a pipe for reading normally waits until someone writes to it, and /dev/zero never
  // ends, so the kind of file has to be settled before any reading.
  ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
  const std::pair<std::string, std::string> cases[] = {
      {fifo.string(), "is not a regular file"},
      {"/dev/zero", "is not a regular file"},
      {lw.folder.string(), "is a folder, not a world"},
  };
  for (const auto& [path, reason] : cases) {
    // Cleared for each path, so that the one box found belongs to this load.
    lw.platform.messageBoxes.clear();
    EXPECT_FALSE(LoadWorld(*lw.game, path));
    ASSERT_EQ(lw.platform.messageBoxes.size(), 1u) << path;
    EXPECT_EQ(lw.platform.messageBoxes[0].title, "File Error");
    EXPECT_NE(lw.platform.messageBoxes[0].text.find(reason), std::string::npos) << path;
  }
}

}  // namespace
}  // namespace tessaly::testing
