// Undo and redo over every kind of change, across boards and many steps.
#include <gtest/gtest.h>

#include <functional>

#include "editing/area_editing.h"
#include "editing/board_editing.h"
#include "editing/creature_editing.h"
#include "editing/element_defaults.h"
#include "editing/undo.h"
#include "editing/world_info.h"
#include "format/catalogue.h"
#include "support/result_checks.h"

namespace tessaly::editing {
namespace {

TileContent Tile(std::uint8_t element, std::uint8_t colour) {
  return TileContent{element, colour, std::nullopt};
}

// The bytes a world file would hold, so equal results mean that nothing the file stores differs,
// whichever board it belongs to.
std::vector<std::uint8_t> Bytes(const WorldDocument& document) {
  return testing::ValueOf(document.WorldBytes());
}

// A world with something of everything: three boards, an exit, creatures, a program.
std::unique_ptr<WorldDocument> Furnished() {
  auto document = WorldDocument::NewWorld();
  EXPECT_TRUE(testing::Succeeded(AddBoard(*document, "Third")));
  BoardInfo second = InfoOf(*document, 2);
  second.exitSouth = 3;
  EXPECT_TRUE(testing::Succeeded(SetBoardInfo(*document, 2, second)));
  // Order matters: creature 1 already stands on the board, so the object becomes creature 2 and
  // the lion plotted after it creature 3. SetProgram here and the SetCreature row of kChanges rely
  // on those numbers.
  EXPECT_TRUE(testing::Succeeded(Plot(*document, 2, 5, 5, Tile(kObject, 15))));
  EXPECT_TRUE(testing::Succeeded(SetProgram(*document, 2, 2, "@guard\n#end\n:touch\nHalt!")));
  EXPECT_TRUE(testing::Succeeded(Plot(*document, 2, 6, 5, Tile(kLion, 12))));
  EXPECT_TRUE(testing::Succeeded(Plot(*document, 3, 7, 7, Tile(kGem, 13))));
  return document;
}

// One row of the table: an edit that must succeed on a Furnished() world and change its bytes. The
// name becomes part of the test's name, so gtest needs it unique and made of letters, digits or
// underscores.
struct Change {
  const char* name;
  std::function<Status(WorldDocument&)> make;
  // The boards the editor shows for an undo and a redo of the change.
  int undoShows;
  // Can differ from undoShows: undoing AddBoard leaves boards 1 to 3 and shows 3, redoing it shows
  // the new board 4. A moved board shows at its old place, then at its new one.
  int redoShows;
};

class EveryChange : public ::testing::TestWithParam<Change> {};

// Compares the world's bytes around the change. Furnished() leaves steps of its own on the
// history, so the single Undo has to take back this change and stop there.
TEST_P(EveryChange, IsUndoneAndRedoneExactly) {
  auto document = Furnished();
  const auto before = Bytes(*document);
  ASSERT_TRUE(testing::Succeeded(GetParam().make(*document)));
  const auto after = Bytes(*document);
  // A change that altered nothing would make the comparison after Undo pass without proving
  // anything.
  ASSERT_NE(after, before);
  ASSERT_TRUE(CanUndo(*document));
  EXPECT_FALSE(UndoLabel(*document).empty());
  // Asked before Undo, since it names the board of the step that is next to be undone; RedoBoard
  // is likewise asked between Undo and Redo.
  EXPECT_EQ(UndoBoard(*document), GetParam().undoShows);
  ASSERT_TRUE(Undo(*document));
  EXPECT_EQ(Bytes(*document), before);
  EXPECT_EQ(RedoBoard(*document), GetParam().redoShows);
  ASSERT_TRUE(Redo(*document));
  EXPECT_EQ(Bytes(*document), after);
  EXPECT_FALSE(CanRedo(*document));
}

// The last two numbers of a row are undoShows and redoShows. They are 0 for WorldInfo, whose
// change belongs to no board.
const Change kChanges[] = {
    {"Plot", [](WorldDocument& d) { return Plot(d, 2, 1, 1, Tile(kBear, 6)); }, 2, 2},
    {"PlotPlayer", [](WorldDocument& d) { return Plot(d, 2, 1, 1, Tile(kPlayer, 0x1F)); }, 2, 2},
    {"Fill", [](WorldDocument& d) { return Fill(d, 2, 1, 1, Tile(kWater, 0x19)); }, 2, 2},
    {"Clear", [](WorldDocument& d) { return Clear(d, 2, 5, 5); }, 2, 2},
    {"Cut",
     [](WorldDocument& d) {
       Clip clip;
       // The area has to reach the creatures at 5,5 and 6,5, or the cut would leave the bytes as
       // they were and fail the ASSERT_NE.
       return CutArea(d, 2, Area{4, 4, 4, 4}, clip);
     },
     2, 2},
    {"Paste",
     [](WorldDocument& d) {
       return PasteArea(d, 3, 20, 20, CopyArea(d, 2, Area{4, 4, 4, 4}));
     },
     3, 3},
    {"Move",
     [](WorldDocument& d) {
       return MoveArea(d, 2, Area{4, 4, 4, 4}, 30, 20);
     },
     2, 2},
    {"SetCreature",
     [](WorldDocument& d) {
       Creature lion = d.game().creature(2, 3);
       lion.P1 = 7;
       return SetCreature(d, 2, 3, lion);
     },
     2, 2},
    {"SetProgram", [](WorldDocument& d) { return SetProgram(d, 2, 2, "@guard\nGo away."); }, 2, 2},
    {"AddBoard", [](WorldDocument& d) { return AddBoard(d, "Fourth"); }, 3, 4},
    {"CopyBoard", [](WorldDocument& d) { return CopyBoard(d, 2); }, 3, 4},
    {"DeleteBoard", [](WorldDocument& d) { return DeleteBoard(d, 2); }, 2, 2},
    // Board 2's exit to it changes too; the deleted board is what an undo brings back.
    {"DeleteLastBoard", [](WorldDocument& d) { return DeleteBoard(d, 3); }, 3, 2},
    {"MoveBoard", [](WorldDocument& d) { return MoveBoard(d, 3, 2); }, 3, 2},
    {"BoardInfo",
     [](WorldDocument& d) {
       BoardInfo info = InfoOf(d, 2);
       info.exitEast = 3;
       info.dark = true;
       return SetBoardInfo(d, 2, info);
     },
     2, 2},
    {"WorldInfo",
     [](WorldDocument& d) {
       WorldInfo info = WorldInfoOf(d);
       info.name = "RENAMED";
       info.flags[3] = "seen";
       return SetWorldInfo(d, info);
     },
     0, 0},
};

INSTANTIATE_TEST_SUITE_P(Editing, EveryChange, ::testing::ValuesIn(kChanges),
                         [](const auto& test) { return std::string(test.param.name); });

TEST(UndoHistory, HundredsOfStepsAcrossBoardsGoBackToTheStart) {
  auto document = Furnished();
  const auto start = Bytes(*document);
  std::vector<std::vector<std::uint8_t>> states;
  for (int step = 0; step < 400; ++step) {
    // Boards 2 and 3 take turns, and steps 49, 99 and so on up to 399 add a board instead. Plots
    // fill rows of 60 without repeating a square: step 244 gives x 5, y 5 on board 2 and so
    // replaces the object Furnished() put there.
    const int board = 2 + step % 2;
    const Status done = step % 50 == 49 ? AddBoard(*document, "Extra " + std::to_string(step))
                                        : Plot(*document, board, 1 + step % 60, 1 + step / 60 % 25,
                                               Tile(step % 3 == 0 ? kBear : kSolid, 14));
    ASSERT_TRUE(testing::Succeeded(done)) << step;
    // Kept after steps 0, 97, 194, 291 and 388, so states[step / 97] is the state to expect once
    // the same step is redone.
    if (step % 97 == 0) states.push_back(Bytes(*document));
  }
  for (int step = 0; step < 400; ++step) ASSERT_TRUE(Undo(*document)) << step;
  EXPECT_EQ(Bytes(*document), start);
  for (int step = 0; step < 400; ++step) {
    ASSERT_TRUE(Redo(*document));
    if (step % 97 == 0) {
      EXPECT_EQ(Bytes(*document), states[step / 97]) << step;
    }
  }
}

TEST(UndoHistory, ARefusedChangeLeavesNoStepAndKeepsTheStrokeAroundIt) {
  auto document = WorldDocument::NewWorld();
  {
    // The group lasts until the closing brace. Both plots inside it count as one step, which is
    // why a single Undo below empties the history.
    StepGroup stroke(*document, "Draw");
    ASSERT_TRUE(testing::Succeeded(Plot(*document, 2, 1, 1, Tile(kSolid, 14))));
    const int px = document->game().creature(2, 1).Xloc;
    const int py = document->game().creature(2, 1).Yloc;
    ASSERT_FALSE(Plot(*document, 2, px, py, Tile(kSolid, 14)));
    ASSERT_TRUE(testing::Succeeded(Plot(*document, 2, 2, 1, Tile(kSolid, 14))));
  }
  EXPECT_EQ(TileAt(*document, 2, 1, 1), Tile(kSolid, 14));
  EXPECT_EQ(TileAt(*document, 2, 2, 1), Tile(kSolid, 14));
  ASSERT_TRUE(Undo(*document));
  EXPECT_FALSE(CanUndo(*document));
  EXPECT_EQ(TileAt(*document, 2, 1, 1), Tile(kEmpty, 0));
  // A refusal on its own adds nothing to undo.
  ASSERT_FALSE(DeleteBoard(*document, 1));
  EXPECT_FALSE(CanUndo(*document));
}

TEST(UndoHistory, ANewChangeDropsWhatCouldBeRedone) {
  auto document = WorldDocument::NewWorld();
  ASSERT_TRUE(testing::Succeeded(Plot(*document, 2, 1, 1, Tile(kSolid, 14))));
  ASSERT_TRUE(Undo(*document));
  ASSERT_TRUE(CanRedo(*document));
  ASSERT_TRUE(testing::Succeeded(Plot(*document, 2, 2, 2, Tile(kSolid, 14))));
  EXPECT_FALSE(CanRedo(*document));
  EXPECT_FALSE(Redo(*document));
}

TEST(UndoHistory, AStepKeepsWhatItChangedNotTheWholeWorld) {
  auto document = WorldDocument::NewWorld();
  while (document->BoardCount() < MostBoards())
    ASSERT_TRUE(testing::Succeeded(AddBoard(*document, "More")));
  const std::size_t boardsAdded = document->history().KeptBytes();
  // The plots go round boards 2 to 100, and no square is written twice: board and column would
  // first repeat together after 1980 steps.
  for (int step = 0; step < 300; ++step)
    ASSERT_TRUE(
        testing::Succeeded(Plot(*document, 2 + step % 99, 1 + step % 60, 1, Tile(kSolid, 14))));
  const std::size_t perPlot = (document->history().KeptBytes() - boardsAdded) / 300;
  // One board and its creatures a plot: a hundredth of the world or less.
  EXPECT_LT(perPlot, boardsAdded / 98 * 2);
}

TEST(UndoHistory, TheHistoryListsItsStepsAndGoesToAnyOfThem) {
  auto document = Furnished();
  const int before = static_cast<int>(HistorySteps(*document).size());
  const auto start = Bytes(*document);
  ASSERT_TRUE(testing::Succeeded(Plot(*document, 3, 1, 1, Tile(kSolid, 14))));
  const auto afterPlot = Bytes(*document);
  ASSERT_TRUE(testing::Succeeded(MoveBoard(*document, 3, 2)));
  ASSERT_TRUE(testing::Succeeded(Plot(*document, 2, 9, 9, Tile(kWater, 0x1F))));
  const auto end = Bytes(*document);
  ASSERT_TRUE(Undo(*document));

  const std::vector<StepSummary> steps = HistorySteps(*document);
  ASSERT_EQ(static_cast<int>(steps.size()), before + 3);
  const std::vector<StepSummary> last(steps.end() - 3, steps.end());
  // The undone plot stays in the list with its flag false, and the moved board is listed under its
  // new number, 2.
  EXPECT_EQ(last, (std::vector<StepSummary>{
                      {"Plot", 3, true}, {"Move board", 2, true}, {"Plot", 2, false}}));

  struct Jump {
    int done;
    const std::vector<std::uint8_t>& bytes;
    int shows;
  };
  // Back over two steps, forward over three, back over one: each lands on its state.
  for (const Jump& jump :
       {Jump{before, start, 3}, Jump{before + 3, end, 2}, Jump{before + 1, afterPlot, 3}}) {
    // Two of the three steps are done before the first jump. Going back to before ends by undoing
    // the plot on board 3; going to before + 3 ends by redoing the plot on board 2; going to
    // before + 1 ends by undoing the move, which puts the board back at 3.
    EXPECT_EQ(GoToStep(*document, jump.done), jump.shows) << jump.done;
    EXPECT_EQ(Bytes(*document), jump.bytes) << jump.done;
    EXPECT_EQ(document->history().DoneSteps(), jump.done);
  }
  EXPECT_EQ(HistorySteps(*document).size(), steps.size());  // nothing was dropped
}

}  // namespace
}  // namespace tessaly::editing
