#include <gtest/gtest.h>

#include "codec/board_decoder.h"
#include "codec/board_encoder.h"
#include "format/catalogue.h"
#include "play/world_reader.h"
#include "play/world_writer.h"
#include "support/generated_worlds.h"
#include "support/loaded_world.h"
#include "support/result_checks.h"

namespace tessaly::testing {
namespace {

// Every board whose record lies in the file (board `count` past the end is left alone:
// entering it in play would add an empty board to the save).
void DecodeAll(Game& game) {
  for (int b = 1; b <= kBoardCount; ++b) {
    const auto offset = static_cast<std::size_t>(game.BoardOffsets[b]);
    if (offset > 0 && offset < game.worldFile.size() && !game.board(b).Loaded) DecodeBoard(game, b);
  }
}

// A standing star or object is saved with step (0, 0): a step is how a saved game keeps
// their walking.
Creature AsSaved(Creature c) {
  if (StepHoldsWalking(c.ID) && c.Walkdirection == kIdle) c.Xstep = c.Ystep = 0;
  return c;
}

TEST(RoundTrip, LoadSaveLoadGivesTheSameRecords) {
  for (std::uint32_t seed = 1; seed <= 40; ++seed) {
    SCOPED_TRACE(seed);
    LoadedWorld first;
    ASSERT_TRUE(first.Load(GeneratedWorld(seed)));
    DecodeAll(*first.game);
    const auto saved = first.folder / "saved.sav";
    ASSERT_TRUE(Succeeded(WriteSavedGame(*first.game, saved.string())));

    LoadedWorld second(first.folder);
    ASSERT_TRUE(LoadWorld(*second.game, saved.string()));
    DecodeAll(*second.game);
    const Game& a = *first.game;
    const Game& b = *second.game;
    EXPECT_EQ(a.header.BoardCount, b.header.BoardCount);
    EXPECT_EQ(a.header.WorldName, b.header.WorldName);
    EXPECT_EQ(a.state.WorldFlags, b.state.WorldFlags);
    for (int n = 1; n <= kBoardCount; ++n) {
      ASSERT_EQ(a.boards[n - 1], b.boards[n - 1]) << "board " << n;
      for (int slot = 1; slot <= kSlotCount; ++slot)
        ASSERT_EQ(AsSaved(a.creatures[n - 1][slot - 1]), b.creatures[n - 1][slot - 1])
            << "board " << n << " slot " << slot;
      ASSERT_EQ(a.creatureAt[n - 1], b.creatureAt[n - 1]) << "tile map of board " << n;
    }
    // Saving the reloaded game again gives the same file.
    EXPECT_EQ(ValueOf(EncodeSavedGame(a)), ValueOf(EncodeSavedGame(b)));
  }
}

// A file cut inside a board's name or message: the fields read as far as the file goes
// and as zeros beyond, so a save of the board loads again with the same texts.
TEST(RoundTrip, FieldsCutByTheEndOfTheFileSaveAsTheyLoaded) {
  const FixtureWorld w = SmallWorld();
  const std::vector<std::uint8_t> whole = w.Bytes();
  const std::size_t secondBoard = 512 + w.boards[0].Bytes().size();
  const std::size_t runsEnd =
      secondBoard + 53 + EncodeFixtureRuns(w.boards[1].elements, w.boards[1].colours).size();
  for (const std::size_t cut : {secondBoard + 4, secondBoard + 20, runsEnd + 12, runsEnd + 30}) {
    SCOPED_TRACE(cut);
    LoadedWorld first;
    ASSERT_TRUE(first.Load(std::vector<std::uint8_t>(whole.begin(), whole.begin() + cut)));
    DecodeBoard(*first.game, 2);
    const auto saved = first.folder / "saved.sav";
    ASSERT_TRUE(Succeeded(WriteSavedGame(*first.game, saved.string())));
    LoadedWorld second(first.folder);
    ASSERT_TRUE(LoadWorld(*second.game, saved.string()));
    DecodeBoard(*second.game, 2);
    EXPECT_EQ(first.board(2).BoardName, second.board(2).BoardName);
    EXPECT_EQ(first.board(2).Message, second.board(2).Message);
  }
}

}  // namespace
}  // namespace tessaly::testing
