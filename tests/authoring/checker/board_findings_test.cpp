// What the checker finds in the boards: exits, passages, reachability, the player's slot
// where play starts and arrives, saved size, programs that never run, what shows nothing,
// and doors no key opens.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "format/catalogue.h"
#include "support/checked_world.h"

namespace tessaly::testing {
namespace {

struct Expected {
  Severity severity;
  int board;
  int slot;
  std::string text;
};

struct BoardCase {
  const char* name;
  std::function<void(FixtureWorld&)> make;  // changes a clean world of boards 1 to 3
  std::vector<Expected> findings;
};

// Title, start board 2 and board 3, joined both ways by east and west exits.
FixtureWorld ThreeBoards() {
  FixtureWorld world = WorldWithPrograms({});
  world.boards[1].exitEast = 2;
  world.AddBoard("Cellar").exitWest = 1;
  return world;
}

void AddPassage(FixtureBoard& board, int x, int colour, int destination) {
  board.AddCreatureOn(kPassage, colour,
                      FixtureCreature::At(x, 3).WithParameters(0, 0, destination - 1));
}

std::string Describe(const std::vector<Finding>& findings) {
  std::string out;
  for (const Finding& f : findings)
    out += "  board " + std::to_string(f.board) + " slot " + std::to_string(f.slot) + ": " +
           f.what + "\n";
  return out;
}

TEST(CheckerFindings, EachFaultOfABoardIsFoundAtItsPlace) {
  const std::vector<BoardCase> cases = {
      {"the clean world", [](FixtureWorld&) {}, {}},
      {"an exit to a board the world lacks",
       [](FixtureWorld& w) { w.boards[2].exitSouth = 6; },
       {{Severity::kError, 3, 0,
         "the south exit leads to board 7, which the world does not have"}}},
      {"a passage to a board the world lacks",
       [](FixtureWorld& w) { AddPassage(w.boards[1], 20, 0x3F, 9); },
       {{Severity::kError, 2, 2, "the passage leads to board 9, which the world does not have"}}},
      {"a passage whose colour the board it leads to lacks",
       [](FixtureWorld& w) {
         AddPassage(w.boards[1], 20, 0x3F, 3);
         AddPassage(w.boards[2], 20, 0x2F, 2);
       },
       {{Severity::kWarning, 2, 2, "no passage on board 3 \"Cellar\" has this passage's colour"},
        {Severity::kWarning, 3, 2, "no passage on board 2 \"Hall\" has this passage's colour"}}},
      {"passages of one colour both ways",
       [](FixtureWorld& w) {
         AddPassage(w.boards[1], 20, 0x3F, 3);
         AddPassage(w.boards[2], 20, 0x3F, 2);
       },
       {}},
      {"a board no exit or passage leads to",
       [](FixtureWorld& w) {
         w.boards[1].exitEast = 0;
         w.AddBoard("Attic").exitNorth = 1;  // a way out is not a way in
       },
       {{Severity::kError, 3, 0, "no exit or passage leads here from the start board, board 2"},
        {Severity::kError, 4, 0, "no exit or passage leads here from the start board, board 2"}}},
      {"a board reached by a passage only, and an exit to itself",
       [](FixtureWorld& w) {
         w.boards[1].exitEast = 1;
         AddPassage(w.boards[1], 20, 0x3F, 3);
         AddPassage(w.boards[2], 20, 0x3F, 2);
       },
       {}},
      {"a start board the world lacks",
       [](FixtureWorld& w) { w.header.StartBoard = 9; },
       {{Severity::kError, 0, 0, "the start board, board 10, is not in the world"}}},
      {"a board too large once saved",
       [](FixtureWorld& w) {
         // Programs that differ are saved each with its bytes (the same ones would be
         // stored once).
         FixtureBoard& b = w.boards[2];
         for (int x = 5; x <= 8; ++x)
           b.AddCreatureOn(kObject, 0x0F,
                           FixtureCreature::At(x, 5).WithParameters(2).WithCode(
                               "@big" + std::to_string(x) + "\r#end\r'" + std::string(9000, 'x')));
       },
       {{Severity::kError, 3, 0, "saved, the board would take 36"}}},
      {"a start board with no creatures at all",
       [](FixtureWorld& w) {
         w.boards[1].creatures.clear();
         w.boards[1].SetTile(30, 12, kEmpty, 0);
       },
       {{Severity::kError, 2, 0,
         "the start board has no creatures, not even the player, so play starts paused and "
         "stays paused for good"}}},
      {"a start board whose player stands outside it",
       [](FixtureWorld& w) {
         FixtureBoard& b = w.boards[1];
         b.SetTile(30, 12, kEmpty, 0);
         b.player().x = b.player().y = 0;
         b.AddCreatureOn(kLion, 0x0C, FixtureCreature::At(9, 9));
       },
       {{Severity::kError, 2, 0,
         "slot 1 of the start board, the player's, stands outside the board, so play starts "
         "paused"}}},
      {"a start board whose slot 1 is another creature",
       [](FixtureWorld& w) { w.boards[1].SetTile(30, 12, kLion, 0x0C); },
       {{Severity::kError, 2, 1,
         "slot 1 of the start board, the player's, holds a lion, not the player, so play "
         "starts paused"}}},
      {"a title board play starts on, without its player",
       [](FixtureWorld& w) {
         w.header.StartBoard = 0;
         w.boards[0].exitEast = 1;
         w.boards[0].creatures.clear();
         w.boards[0].SetTile(30, 12, kEmpty, 0);
       },
       {{Severity::kWarning, 1, 0, "the start board has no creatures, not even the player"}}},
      {"a passage to the title board",
       [](FixtureWorld& w) { AddPassage(w.boards[1], 20, 0x3F, 1); },
       {{Severity::kError, 2, 2,
         "the passage leads to the title board, which would put the player on the title in "
         "the middle of the game"}}},
      {"a passage to a board without a player or a passage of its colour",
       [](FixtureWorld& w) {
         w.boards[2].creatures.clear();
         w.boards[2].SetTile(30, 12, kEmpty, 0);
         AddPassage(w.boards[1], 20, 0x3F, 3);
       },
       {{Severity::kError, 2, 2,
         "no passage on board 3 \"Cellar\" has this passage's colour, so the player arrives "
         "where that board's player stands, and it has none: play there stays paused for "
         "good"}}},
      {"boards entered by an exit or a passage of their colour need no player",
       [](FixtureWorld& w) {
         w.boards[2].creatures.clear();
         w.boards[2].SetTile(30, 12, kEmpty, 0);
         w.boards[2].SetTile(5, 5, kPassage, 0x3F);
         AddPassage(w.boards[1], 20, 0x3F, 3);
       },
       {}},
      {"slot 1 of a board entered later holds another creature",
       [](FixtureWorld& w) { w.boards[2].SetTile(30, 12, kBear, 0x06); },
       {{Severity::kWarning, 3, 1,
         "slot 1, the player's, holds a bear: a player arriving here takes it over, and it is "
         "gone"}}},
      // One finding for each look of a tile that shows nothing, at its first tile.
      {"walls that show nothing",
       [](FixtureWorld& w) {
         w.boards[2].SetTile(7, 7, kNormal, 0x00);
         w.boards[2].SetTile(8, 7, kNormal, 0x00);
         w.boards[2].SetTile(9, 7, kSolid, 0x44);
         w.boards[2].SetTile(10, 7, kInvisible, 0x00);
         w.boards[2].SetTile(11, 7, kNormal, 0x40);
       },
       {{Severity::kWarning, 3, 0,
         "the normal at 7, 7 has one colour for its glyph and its "
         "background (no colour is black on black)"},
        {Severity::kWarning, 3, 0, "the solid at 9, 7 has one colour"}}},
      {"an object whose character shows nothing",
       [](FixtureWorld& w) { w.boards[2].AddCreatureOn(kObject, 0x0F, FixtureCreature::At(9, 9)); },
       {{Severity::kWarning, 3, 2, "the object's character, p1, is 0, which shows nothing"}}},
      {"doors no key of the world opens",
       [](FixtureWorld& w) {
         w.boards[2].SetTile(5, 5, kDoor, 0x1F);
         w.boards[2].SetTile(6, 5, kDoor, 0x1F);
         w.boards[1].SetTile(5, 5, kDoor, 0x0F);
       },
       {{Severity::kWarning, 2, 0, "the black door at 5, 5 never opens"},
        {Severity::kWarning, 3, 0,
         "the blue door at 5, 5 never opens: no key tile of the world "
         "is blue, none is held at the start, and no #put, #become or "
         "#change makes one"}}},
      {"doors whose keys lie on a board, are held, or are made",
       [](FixtureWorld& w) {
         w.boards[2].SetTile(5, 5, kDoor, 0x1F);
         w.boards[1].SetTile(40, 20, kKey, 0x09);
         w.boards[2].SetTile(6, 5, kDoor, 0x4F);
         w.header.keys[3] = 255;
         w.boards[2].SetTile(7, 5, kDoor, 0x2F);
         w.boards[2].SetTile(8, 5, kDoor, 0x3F);
         w.boards[2].SetTile(9, 5, kDoor, 0x6F);
         w.boards[2].AddCreatureOn(kObject, 0x0F,
                                   FixtureCreature::At(9, 9).WithParameters(2).WithCode(
                                       "#end\r:touch\r#put n green key\r#change gem cyan key\r"
                                       "#become yellow key\r"));
       },
       {}},
      {"a world name longer than the title's status line shows",
       [](FixtureWorld& w) { w.header.WorldName = "LANTERN HOLLOW"; },
       {{Severity::kWarning, 0, 0,
         "the world's name has 14 characters, and the title's status line shows the first 12: "
         "\"LANTERN HOLL\""}}},
      {"a program on a creature that runs none",
       [](FixtureWorld& w) {
         w.boards[2].AddCreatureOn(kLion, 0x0C, FixtureCreature::At(9, 9).WithCode("#frob"));
       },
       {{Severity::kWarning, 3, 2,
         "the program of this lion never runs: only objects and scrolls run programs"}}},
  };
  for (const BoardCase& c : cases) {
    SCOPED_TRACE(c.name);
    FixtureWorld world = ThreeBoards();
    c.make(world);
    const std::vector<Finding> found = CheckedWorld(world).findings;
    ASSERT_EQ(found.size(), c.findings.size()) << Describe(found);
    for (std::size_t i = 0; i < found.size(); ++i) {
      EXPECT_EQ(found[i].severity, c.findings[i].severity) << Describe(found);
      EXPECT_EQ(found[i].board, c.findings[i].board) << Describe(found);
      EXPECT_EQ(found[i].slot, c.findings[i].slot) << Describe(found);
      EXPECT_EQ(found[i].line, -1) << Describe(found);
      EXPECT_NE(found[i].what.find(c.findings[i].text), std::string::npos) << Describe(found);
    }
  }
}

}  // namespace
}  // namespace tessaly::testing
