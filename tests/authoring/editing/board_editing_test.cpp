// The world's boards: add, copy, delete and reorder, with exits, passages and the start
// board following; each board's information.
#include <gtest/gtest.h>

#include "editing/board_editing.h"
#include "editing/board_links.h"
#include "editing/document_checks.h"
#include "editing/element_defaults.h"
#include "editing/ways_in.h"
#include "editing/world_info.h"
#include "format/catalogue.h"
#include "support/result_checks.h"

namespace tessaly::editing {
namespace {

// Boards 2..5 named "B2".."B5"; B2's east exit leads to B3, B4's north to B5; a passage on
// B3 leads to B4 and one on B5 to B2; play starts on B3.
struct BoardEditing : ::testing::Test {
  // Builds the links through the editing functions themselves, in an order that matters: the
  // boards are added first, because an exit or a start board that doesn't exist is refused.
  void SetUp() override {
    // A new world already has the title board and board 2, so the added ones begin at 3.
    for (int b = 3; b <= 5; ++b)
      ASSERT_TRUE(testing::Succeeded(AddBoard(*document, "B" + std::to_string(b))));
    // The 3 is the east exit; the zeros are exits that lead nowhere.
    ASSERT_TRUE(
        testing::Succeeded(SetBoardInfo(*document, 2, BoardInfo{"B2", 0, 0, 0, 3, false, ""})));
    // SetBoardInfo takes the whole record, so the present one is read first and one field changed;
    // the name "B4" would be lost otherwise.
    BoardInfo four = InfoOf(*document, 4);
    four.exitNorth = 5;
    ASSERT_TRUE(testing::Succeeded(SetBoardInfo(*document, 4, four)));
    PutPassage(3, 4);
    PutPassage(5, 2);
    WorldInfo info = WorldInfoOf(*document);
    info.startBoard = 3;
    ASSERT_TRUE(testing::Succeeded(SetWorldInfo(*document, info)));
  }
  // Puts a passage at (1, 1), replacing whatever stands there, so a board has at most one from
  // this helper.
  void PutPassage(int board, int to) {
    Creature passage = DefaultCreature(kPassage, 0, 0);
    // A passage counts boards from 0: one to board 4 holds 3. PassageOf adds the 1 back.
    passage.P3 = static_cast<std::uint8_t>(to - 1);
    ASSERT_TRUE(
        testing::Succeeded(Plot(*document, board, 1, 1, TileContent{kPassage, 0x1F, passage})));
  }
  // The board a passage on (1, 1) of `board` leads to.
  int PassageOf(int board) { return TileAt(*document, board, 1, 1).creature->P3 + 1; }
  // Finds a board's present number by its name, so the tests can state links between boards
  // without working out the numbers after a move. With equal names the lowest number is returned.
  int Named(const std::string& name) {
    for (int b = 1; b <= document->BoardCount(); ++b)
      if (InfoOf(*document, b).name == name) return b;
    // No board has the number 0, so it can stand for a name that is gone.
    return 0;
  }
  std::unique_ptr<WorldDocument> document = WorldDocument::NewWorld();
};

// Moving the last board to 2 pushes B2, B3 and B4 up by one. B2's east exit must change from 3 to
// 4 to lead to B3 as before, and the passages and the start board must change likewise.
TEST_F(BoardEditing, MovingABoardTakesItsExitsPassagesAndTheStartBoardAlong) {
  ASSERT_TRUE(testing::Succeeded(MoveBoard(*document, 5, 2)));  // B5 B2 B3 B4
  ASSERT_EQ(Named("B5"), 2);
  ASSERT_EQ(Named("B2"), 3);
  ASSERT_EQ(Named("B3"), 4);
  ASSERT_EQ(Named("B4"), 5);
  EXPECT_EQ(InfoOf(*document, Named("B2")).exitEast, Named("B3"));
  EXPECT_EQ(InfoOf(*document, Named("B4")).exitNorth, Named("B5"));
  EXPECT_EQ(PassageOf(Named("B3")), Named("B4"));
  EXPECT_EQ(PassageOf(Named("B5")), Named("B2"));
  EXPECT_EQ(WorldInfoOf(*document).startBoard, Named("B3"));
  EXPECT_EQ(InfoOf(*document, Named("B2")).exitWest, 0);  // no exit stays none
}

TEST_F(BoardEditing, MovingABoardDownAlsoFollows) {
  // The boards in between move down by one: B3 from 3 to 2 and B4 from 4 to 3.
  ASSERT_TRUE(testing::Succeeded(MoveBoard(*document, 2, 4)));  // B3 B4 B2 B5
  EXPECT_EQ(Named("B2"), 4);
  EXPECT_EQ(InfoOf(*document, 4).exitEast, Named("B3"));
  EXPECT_EQ(PassageOf(Named("B5")), 4);
  EXPECT_EQ(WorldInfoOf(*document).startBoard, 2);
}

TEST_F(BoardEditing, TheLinksOfTheWorldFollowAReorderAndNameMissingBoards) {
  using K = LinkKind;
  // A link gives the board it leaves, the board it reaches, its kind, the number of passages that
  // make it (0 for an exit) and whether the board it reaches is missing.
  EXPECT_EQ(BoardLinks(*document), (std::vector<BoardLink>{{2, 3, K::kEast, 0, false},
                                                           {3, 4, K::kPassage, 1, false},
                                                           {4, 5, K::kNorth, 0, false},
                                                           {5, 2, K::kPassage, 1, false}}));
  ASSERT_TRUE(testing::Succeeded(MoveBoard(*document, 5, 2)));  // B5 B2 B3 B4
  EXPECT_EQ(BoardLinks(*document), (std::vector<BoardLink>{{2, 3, K::kPassage, 1, false},
                                                           {3, 4, K::kEast, 0, false},
                                                           {4, 5, K::kPassage, 1, false},
                                                           {5, 2, K::kNorth, 0, false}}));
  // Two passages to one board are one link; one to a board past the last is missing.
  PutPassage(2, 9);
  Creature passage = DefaultCreature(kPassage, 0, 0);
  // Board 9, counted from 0, in a world of five. It stands at (2, 1), beside the passage just put
  // at (1, 1), so that both count.
  passage.P3 = 8;
  ASSERT_TRUE(testing::Succeeded(Plot(*document, 2, 2, 1, TileContent{kPassage, 0x1F, passage})));
  EXPECT_EQ(BoardLinks(*document).front(), (BoardLink{2, 9, K::kPassage, 2, true}));
}

// The title board can't be moved away, displaced by another board or deleted; all three are
// refused.
TEST_F(BoardEditing, TheTitleBoardStaysFirst) {
  EXPECT_FALSE(MoveBoard(*document, 1, 3));
  EXPECT_FALSE(MoveBoard(*document, 3, 1));
  EXPECT_FALSE(DeleteBoard(*document, 1));
  EXPECT_EQ(InfoOf(*document, 1).name, "Title");
}

TEST_F(BoardEditing, DeletingABoardLeavesNothingLeadingToIt) {
  ASSERT_TRUE(testing::Succeeded(DeleteBoard(*document, 3)));  // B2 B4 B5
  EXPECT_EQ(document->BoardCount(), 4);
  EXPECT_EQ(Named("B3"), 0);
  // An exit to the deleted board becomes 0, no exit, while links to later boards are lowered by
  // one: B4's north exit changes from 5 to 4 and still reaches B5.
  EXPECT_EQ(InfoOf(*document, Named("B2")).exitEast, 0);
  EXPECT_EQ(InfoOf(*document, Named("B4")).exitNorth, Named("B5"));
  EXPECT_EQ(PassageOf(Named("B5")), Named("B2"));
  EXPECT_EQ(WorldInfoOf(*document).startBoard, 2);  // the start board went
  // The board past the end is blank again.
  EXPECT_FALSE(document->game().board(5).Loaded);
}

TEST_F(BoardEditing, APassageToADeletedBoardLeadsToTheTitle) {
  ASSERT_TRUE(testing::Succeeded(DeleteBoard(*document, 4)));
  // Unlike an exit, a passage has no value for leading nowhere: its lowest, 0, is already the
  // title board, read here as 1.
  EXPECT_EQ(PassageOf(Named("B3")), 1);
}

// What a deletion would cut off is asked first; once deleted, the passages that led to the
// board lead to the title board, which the check finds.
TEST_F(BoardEditing, TheWaysIntoABoardAreListedAndThoseItsDeletionRedirectsAreFound) {
  BoardInfo three = InfoOf(*document, 3);
  three.exitSouth = 3;  // its own ways go with it
  ASSERT_TRUE(testing::Succeeded(SetBoardInfo(*document, 3, three)));
  PutPassage(2, 4);
  // The slots are read before the deletion and compared after it. Boards 2 and 3 keep their
  // numbers when board 4 goes, so the pairs stay comparable.
  const int b2Passage = SlotAt(*document, 2, 1, 1);
  const int b3Passage = SlotAt(*document, 3, 1, 1);
  // Board 3's own south exit is left out, and so is the fact that play starts there. An exit has a
  // direction but no slot or place, hence the zeros.
  EXPECT_EQ(WaysInto(*document, 3), (std::vector<WayIn>{{2, 0, "east", 0, 0}}));
  const std::vector<WayIn> intoFour = WaysInto(*document, 4);
  // A passage is the reverse of an exit: an empty direction, but a slot and a place on its board.
  EXPECT_EQ(intoFour, (std::vector<WayIn>{{2, b2Passage, "", 1, 1}, {3, b3Passage, "", 1, 1}}));
  EXPECT_EQ(WayInText(*document, WaysInto(*document, 3).front()),
            "the east exit of board 2 \"B2\"");
  EXPECT_EQ(WayInText(*document, intoFour.back()), "the passage at (1, 1) on board 3 \"B3\"");
  EXPECT_TRUE(WaysInto(*document, 1).empty());
  // A board that doesn't exist has no ways in; asking is no failure.
  EXPECT_TRUE(WaysInto(*document, 9).empty());

  ASSERT_TRUE(testing::Succeeded(DeleteBoard(*document, 4)));
  std::vector<std::pair<int, int>> toTheTitle;
  // Picks the findings by their text, as the check may report other things about this world too.
  for (const Finding& f : CheckDocument(*document))
    if (f.what.find("leads to the title board") != std::string::npos)
      toTheTitle.emplace_back(f.board, f.slot);
  EXPECT_EQ(toTheTitle, (std::vector<std::pair<int, int>>{{2, b2Passage}, {3, b3Passage}}));
}

TEST_F(BoardEditing, AWorldKeepsOneBoardToPlay) {
  // The fixture's world has too many boards for this, so a new one with just the title board and
  // board 2 is used.
  auto small = WorldDocument::NewWorld();
  EXPECT_FALSE(DeleteBoard(*small, 2));
  EXPECT_EQ(small->BoardCount(), 2);
}

TEST_F(BoardEditing, CopyingABoardAppendsTheSameBoard) {
  ASSERT_TRUE(testing::Succeeded(CopyBoard(*document, 3)));
  ASSERT_EQ(document->BoardCount(), 6);
  EXPECT_EQ(InfoOf(*document, 6), InfoOf(*document, 3));
  // The copy is added at the end, so no board changes its number and its passage still leads to
  // board 4.
  EXPECT_EQ(PassageOf(6), 4);
  EXPECT_EQ(CreatureCount(*document, 6), CreatureCount(*document, 3));
}

TEST_F(BoardEditing, TheHundredAndFirstBoardIsRefused) {
  while (document->BoardCount() < MostBoards())
    ASSERT_TRUE(testing::Succeeded(AddBoard(*document, "more")));
  const Status refused = AddBoard(*document, "one too many");
  ASSERT_FALSE(refused);
  // The refusal has to tell the user the limit, not just fail.
  EXPECT_NE(refused.reason().find("100"), std::string::npos) << refused.reason();
  // Copying also adds a board, so it must meet the same limit.
  EXPECT_FALSE(CopyBoard(*document, 2));
  EXPECT_EQ(document->BoardCount(), 100);
  // A world filled to the limit must still be writable.
  EXPECT_TRUE(testing::Succeeded(document->WorldBytes()));
}

TEST_F(BoardEditing, BoardInformationIsCheckedAndCutToWhatTheFileKeeps) {
  BoardInfo info = InfoOf(*document, 2);
  // The title board, the first number past the five boards, and a negative one.
  for (int exit : {1, 6, -1}) {
    info.exitSouth = exit;
    EXPECT_FALSE(SetBoardInfo(*document, 2, info)) << exit;
  }
  // The loop leaves a refused exit in info; a valid one is needed here or the rest would be
  // refused with it.
  info.exitSouth = 5;
  info.name = std::string(40, 'n');
  info.message = std::string(50, 'm');
  info.dark = true;
  ASSERT_TRUE(testing::Succeeded(SetBoardInfo(*document, 2, info)));
  const BoardInfo set = InfoOf(*document, 2);
  // Text that is too long is cut, not refused as a wrong exit is: 40 characters of name become 33
  // and 50 of message become 42.
  EXPECT_EQ(set.name.size(), 33u);
  EXPECT_EQ(set.message.size(), 42u);
  EXPECT_TRUE(set.dark);
  EXPECT_EQ(set.exitSouth, 5);
}

TEST_F(BoardEditing, WorldInformationIsCheckedAndKept) {
  WorldInfo info = WorldInfoOf(*document);
  info.startBoard = 6;
  EXPECT_FALSE(SetWorldInfo(*document, info));
  // Valid again, so that the amount of ammo is the only reason for the next refusal.
  info.startBoard = 4;
  info.ammo = 40000;
  EXPECT_FALSE(SetWorldInfo(*document, info));
  info.ammo = 5;
  info.name = "A WORLD WITH A LONG NAME";
  info.flags[0] = "dooropen";
  info.keys[2] = true;
  ASSERT_TRUE(testing::Succeeded(SetWorldInfo(*document, info)));
  const WorldInfo set = WorldInfoOf(*document);
  // Cut from 24 characters to 20, which keeps the blank after "LONG".
  EXPECT_EQ(set.name, "A WORLD WITH A LONG ");
  EXPECT_EQ(set.startBoard, 4);
  EXPECT_EQ(set.ammo, 5);
  EXPECT_EQ(set.flags[0], "dooropen");
  EXPECT_TRUE(set.keys[2]);
}

}  // namespace
}  // namespace tessaly::editing
