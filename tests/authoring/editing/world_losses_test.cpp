// What a damaged or cut-off world file would lose if the editor opened it.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "editing/world_document.h"
#include "editing/world_losses.h"
#include "support/test_paths.h"
#include "support/world_fixture.h"

namespace tessaly::editing {
namespace {

using testing::FixtureWorld;

// Three boards, the header counting one more as the reader and every writer of worlds
// count them.
FixtureWorld ThreeBoards() {
  FixtureWorld world;
  world.AddBoard("Title");
  world.AddBoard("Hall");
  world.AddBoard("Cellar");
  world.header.boardCount = 4;
  return world;
}

// Where the record of the given board, counted from 1, ends in the file: behind the 512 bytes of
// the header and the records up to and including its own. The next record starts there, so
// RecordEnd(world, 1) is also the start of board 2.
std::size_t RecordEnd(const FixtureWorld& world, int board) {
  std::size_t end = 512;
  for (int b = 0; b < board; ++b) end += world.boards[static_cast<std::size_t>(b)].Bytes().size();
  return end;
}

// The size has to be at most that of the bytes, as resize would add zeros beyond them.
std::vector<std::uint8_t> CutTo(std::vector<std::uint8_t> bytes, std::size_t size) {
  bytes.resize(size);
  return bytes;
}

TEST(WorldLosses, EachLossOfAFileIsNamedWithItsBoardsAndBytes) {
  const FixtureWorld world = ThreeBoards();
  const std::vector<std::uint8_t> whole = world.Bytes();
  const std::size_t second = RecordEnd(world, 2) - RecordEnd(world, 1);
  std::vector<std::uint8_t> padded = whole;
  padded.insert(padded.end(), {0, 0, 7, 7});
  FixtureWorld ownCount = ThreeBoards();
  // A count of 3, taken as one more than there are, would promise two boards; the third is still
  // in the file and is no loss.
  ownCount.header.boardCount.reset();  // a writer that counts the boards themselves
  FixtureWorld wildCount = ThreeBoards();
  wildCount.header.boardCount = 30000;
  struct Case {
    const char* name;
    std::vector<std::uint8_t> bytes;
    std::vector<std::string> losses;
  };
  // A cut 100 bytes into board 2 leaves that part and loses board 3 altogether, hence two
  // messages. A cut one byte into board 3 stops inside its size, so the message can't give the
  // record's full length. Two boards missing together share one message.
  const std::vector<Case> cases = {
      {"a whole world", whole, {}},
      {"cut inside board 2",
       CutTo(whole, RecordEnd(world, 1) + 100),
       {"board 2 is cut short: the file holds 100 of the " + std::to_string(second) +
            " bytes of its record",
        "board 3 is missing: the file's header counts 3 boards"}},
      {"cut inside the size of board 3",
       CutTo(whole, RecordEnd(world, 2) + 1),
       {"board 3 is cut short: the file holds 1 byte of its record"}},
      {"cut where board 2 starts",
       CutTo(whole, RecordEnd(world, 1)),
       {"boards 2 and 3 are missing: the file's header counts 3 boards"}},
      {"bytes after the last board that are no record",
       padded,
       {"the last 4 bytes of the file hold no board record"}},
      {"a header that counts the boards themselves", ownCount.Bytes(), {}},
      {"a header count no world can have", wildCount.Bytes(), {}},
      {"no world at all", {255, 255, 3}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(LossesOf(c.bytes), c.losses);
  }
}

TEST(WorldLosses, TheWorldsTheEditorAndTheProjectMakeLoseNothing) {
  std::ifstream in(testing::BundledWorld("demo"), std::ios::binary);
  const std::vector<std::uint8_t> demo{std::istreambuf_iterator<char>(in),
                                       std::istreambuf_iterator<char>()};
  // A file that did not open gives no bytes, and the check below could then pass without having
  // read a world.
  ASSERT_FALSE(demo.empty());
  EXPECT_TRUE(LossesOf(demo).empty());
  const auto made = WorldDocument::NewWorld()->WorldBytes();
  ASSERT_TRUE(made) << made.reason();
  EXPECT_TRUE(LossesOf(*made).empty());
}

}  // namespace
}  // namespace tessaly::editing
