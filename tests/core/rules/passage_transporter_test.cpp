// Passages to other boards and transporters in each of the four directions.
#include <vector>

#include "core/rules/touch_fixture.h"

namespace tessaly::testing {
namespace {

class Passages : public ElementsTest {
 protected:
  Passages() {
    LoadBlankBoard(game, 3);
    // The player waiting on board 3 starts at (7, 8), away from the passages the tests place, so a
    // changed position can only come from the arrival search.
    PutCreature(game, 3, 1, kPlayer, 7, 8);
    Creature& passage = PutCreature(game, 1, 2, kPassage, 31, 12);
    passage.P3 = 2;  // zero-based: board 3
    // The colour byte on the grid is what pairs two passages, so it is set here apart from the
    // creature. Board 3 needs a passage tile with exactly 0x1F to count as the other end.
    game.board(1).ColorGrid(31, 12) = 0x1F;
  }
  Creature& Arriving() { return game.creature(3, 1); }
};

// Two tiles match, (50, 4) and (10, 9). A scan row by row meets (10, 9) last, so that is where the
// player must arrive. The tile at (45, 9) comes later in the same row but is one colour step off.
TEST_F(Passages, ArrivesAtTheLastPassageOfTheSameColourInRowOrder) {
  PutTile(game, 3, 50, 4, kPassage, 0x1F);
  PutTile(game, 3, 10, 9, kPassage, 0x1F);   // later row wins over a larger x
  PutTile(game, 3, 40, 20, kPassage, 0x2F);  // another colour
  PutTile(game, 3, 45, 9, kPassage, 0x1E);   // colour byte must match exactly
  EXPECT_EQ(PlayerTouches(31, 12), -1);
  // P3 counts from zero and PendingBoard from one, so a P3 of 2 becomes 3. The touch only records
  // the change, and CurrentBoard is not what shows it here.
  EXPECT_EQ(game.state.PendingBoard, 3);
  EXPECT_EQ(Arriving().Xloc, 10);
  EXPECT_EQ(Arriving().Yloc, 9);
  EXPECT_EQ(game.board(3).EnterX, 10);
  EXPECT_EQ(game.board(3).EnterY, 9);
  EXPECT_FALSE(game.state.Running);
  EXPECT_EQ(Sounds(), std::vector<int>{'['});
  EXPECT_EQ(Player().NewXloc, 31) << "the touch leaves the step to the caller to cancel";
}

TEST_F(Passages, WithoutAMatchThePlayerKeepsItsPlaceOnThatBoard) {
  PutTile(game, 3, 40, 20, kPassage, 0x2F);
  EXPECT_EQ(PlayerTouches(31, 12), -1);
  EXPECT_EQ(game.state.PendingBoard, 3);
  EXPECT_EQ(Arriving().Xloc, 7);
  EXPECT_EQ(Arriving().Yloc, 8);
  EXPECT_EQ(game.board(3).EnterX, 7);
  EXPECT_EQ(game.board(3).EnterY, 8);
}

TEST_F(Passages, ADestinationThatDoesNotExistOnlySounds) {
  for (int p3 : {3, 99, 200}) {  // board 4 has no offset; 100 and 201 are outside the world
    SCOPED_TRACE(p3);
    Slot(2).P3 = static_cast<std::uint8_t>(p3);
    // A passage that works clears Running, as the first test shows. Setting it again in each round
    // keeps the rounds independent.
    game.state.Running = true;
    EXPECT_EQ(PlayerTouches(31, 12), -1);
    // Zero stands for no change pending, so a bad destination must leave it as it was.
    EXPECT_EQ(game.state.PendingBoard, 0);
    EXPECT_TRUE(game.state.Running);
    EXPECT_EQ(Sounds(), std::vector<int>{'['});
  }
  EXPECT_EQ(game.board(4).EnterX, 0);
}

// P3 of 0 names board 1, the board being played. The matching passage at (50, 20) would be the
// arrival point if the search moved the player here too.
TEST_F(Passages, APassageToItsOwnBoardLeavesThePlayerWhereItIs) {
  Slot(2).P3 = 0;
  PutTile(game, 1, 50, 20, kPassage, 0x1F);
  EXPECT_EQ(PlayerTouches(31, 12), -1);
  EXPECT_EQ(Player().Xloc, 30);
  EXPECT_EQ(Player().Yloc, 12);
}

// One facing with its unit step. Rows are numbered downwards, so north is a dy of -1.
struct Direction {
  const char* name;
  int code;
  int dx, dy;
};
const Direction kDirections[] = {{"north", kNorth, 0, -1},
                                 {"south", kSouth, 0, 1},
                                 {"east", kEast, 1, 0},
                                 {"west", kWest, -1, 0}};

class Transporters : public ElementsTest {
 protected:
  // The player stands at (30, 12) next to a transporter facing d, in d's direction.
  void Setup(const Direction& d) {
    // The transporter takes the tile one step from the player. Facing west that is (29, 12).
    tx = 30 + d.dx;
    ty = 12 + d.dy;
    Creature& placed = PutCreature(game, 1, 2, kTransporter, tx, ty);
    placed.Xstep = static_cast<std::int16_t>(d.dx);
    placed.Ystep = static_cast<std::int16_t>(d.dy);
  }
  // Distance is counted from the first transporter along d, while the facing is given apart, so a
  // partner can look either way. Facing east, distance 5 is (36, 12).
  void PutPartner(int distance, const Direction& d, int slot, int facingDx, int facingDy) {
    Creature& p =
        PutCreature(game, 1, slot, kTransporter, tx + distance * d.dx, ty + distance * d.dy);
    p.Xstep = static_cast<std::int16_t>(facingDx);
    p.Ystep = static_cast<std::int16_t>(facingDy);
  }
  int tx = 0, ty = 0;
};

TEST_F(Transporters, LandOnTheFreeTileBeyond) {
  for (const Direction& d : kDirections) {
    SCOPED_TRACE(d.name);
    // One game serves all four rounds, so the board is blanked and the player put back each time.
    // Otherwise transporters of the last direction would remain.
    LoadBlankBoard(game, 1);
    PutCreature(game, 1, 1, kPlayer, 30, 12);
    Setup(d);
    EXPECT_EQ(PlayerTouches(tx, ty), 0);
    // The touch rewrites the requested step. Facing east the player asks for (31, 12) and is sent
    // to (32, 12), and the 0 lets the caller carry out that new step.
    EXPECT_EQ(Player().NewXloc, tx + d.dx);
    EXPECT_EQ(Player().NewYloc, ty + d.dy);
    EXPECT_EQ(Sounds(), std::vector<int>{'o'});
  }
}

TEST_F(Transporters, LandBeyondTheNearestPartnerFacingBack) {
  for (const Direction& d : kDirections) {
    SCOPED_TRACE(d.name);
    LoadBlankBoard(game, 1);
    PutCreature(game, 1, 1, kPlayer, 30, 12);
    Setup(d);
    // The wall right behind the transporter rules out the simple landing and forces the search for
    // a partner.
    PutTile(game, 1, tx + d.dx, ty + d.dy, kNormal, 0);
    PutPartner(3, d, 3, d.dx, d.dy);    // faces the same way: passed over
    PutPartner(5, d, 4, -d.dx, -d.dy);  // the nearest facing back
    PutPartner(8, d, 5, -d.dx, -d.dy);
    PutTile(game, 1, tx + 6 * d.dx, ty + 6 * d.dy, kSolid, 0);  // taken as it is
    EXPECT_EQ(PlayerTouches(tx, ty), 0);
    // The landing is one tile past the partner at distance 5. Facing east that is column 37.
    EXPECT_EQ(Player().NewXloc, tx + 6 * d.dx);
    EXPECT_EQ(Player().NewYloc, ty + 6 * d.dy);
  }
}

TEST_F(Transporters, RefuseAWrongApproachOrNoWayOut) {
  for (const Direction& d : kDirections) {
    SCOPED_TRACE(d.name);
    LoadBlankBoard(game, 1);
    PutCreature(game, 1, 1, kPlayer, 30, 12);
    Setup(d);
    // Entered from the side: the step direction differs from the facing.
    Player().Xloc = static_cast<std::uint8_t>(tx - d.dy);
    // Swapping the components puts the player at a right angle to the facing. For east it stands
    // at (31, 11) and steps south onto a transporter that wants an eastward step.
    Player().Yloc = static_cast<std::uint8_t>(ty - d.dx);
    EXPECT_EQ(PlayerTouches(tx, ty), -1);
    EXPECT_TRUE(Sounds().empty());

    Player().Xloc = 30;
    Player().Yloc = 12;
    // The approach is right this time, but the tile beyond is a wall and there is no partner on
    // the line.
    PutTile(game, 1, tx + d.dx, ty + d.dy, kNormal, 0);
    EXPECT_EQ(PlayerTouches(tx, ty), -1);
    EXPECT_EQ(Player().NewXloc, tx);
    EXPECT_EQ(Player().NewYloc, ty);
  }
}

TEST_F(Transporters, NeverLandOutsideThePlayArea) {
  // A partner in the top row would put the player into the border.
  LoadBlankBoard(game, 1);
  PutCreature(game, 1, 1, kPlayer, 30, 12);
  // Facing north, the transporter is at (30, 11) and the wall at (30, 10) sends the search up to
  // the partner in row 1. Landing past it would mean row 0, which is border.
  Setup(kDirections[0]);
  PutTile(game, 1, 30, 10, kNormal, 0);
  Creature& top = PutCreature(game, 1, 3, kTransporter, 30, 1);
  top.Ystep = 1;
  EXPECT_EQ(PlayerTouches(tx, ty), -1);
}

}  // namespace
}  // namespace tessaly::testing
