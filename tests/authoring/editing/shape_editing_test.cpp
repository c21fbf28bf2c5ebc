// Rectangles and lines drawn with the pattern, as one step, at the format's limits.
#include <gtest/gtest.h>

#include <set>

#include "editing/board_editing.h"
#include "editing/shape_editing.h"
#include "editing/undo.h"
#include "format/catalogue.h"
#include "support/result_checks.h"

namespace tessaly::editing {
namespace {

// Checks shapes in two stages: the lists of tiles that RectangleTiles and LineTiles work out, then
// what PlotRectangle and PlotLine make of them on a board. The second stage covers the player's
// tile, the edge of the play area and the limit on creatures, and expects a drawn shape to be
// undone as one step. This wall is the pattern for the tests that need no creatures.
const TileContent kWall{kSolid, 0x0E, std::nullopt};

// Compares elements and not colours, and looks at board 2 alone.
std::set<TilePlace> Drawn(const WorldDocument& document, const TileContent& content) {
  std::set<TilePlace> tiles;
  for (int y = 1; y <= kPlayHeight; ++y)
    for (int x = 1; x <= kPlayWidth; ++x)
      if (TileAt(document, 2, x, y).element == content.element) tiles.insert({x, y});
  return tiles;
}

struct ShapeCase {
  const char* name;
  std::vector<TilePlace> tiles;
  std::vector<TilePlace> expected;
};

TEST(ShapeTiles, RectanglesAndLinesCoverTheirTilesOnce) {
  // A rectangle is given as x, y, width and height, so {2, 3, 3, 3} covers columns 2 to 4 and rows
  // 3 to 5. Order counts too: rectangles go row by row, lines from their first end to their
  // second. Halfway between two tiles the higher one is taken: the shallow line is at 1.5 in
  // column 3 and gets row 2.
  const std::vector<ShapeCase> cases = {
      {"outline",
       RectangleTiles({2, 3, 3, 3}, false),
       {{2, 3}, {3, 3}, {4, 3}, {2, 4}, {4, 4}, {2, 5}, {3, 5}, {4, 5}}},
      {"filled", RectangleTiles({2, 3, 2, 2}, true), {{2, 3}, {3, 3}, {2, 4}, {3, 4}}},
      {"one tile", RectangleTiles({7, 7, 1, 1}, false), {{7, 7}}},
      {"one row", RectangleTiles({1, 1, 3, 1}, false), {{1, 1}, {2, 1}, {3, 1}}},
      {"level line", LineTiles(5, 2, 1, 2), {{5, 2}, {4, 2}, {3, 2}, {2, 2}, {1, 2}}},
      {"diagonal", LineTiles(1, 1, 3, 3), {{1, 1}, {2, 2}, {3, 3}}},
      {"shallow", LineTiles(1, 1, 5, 2), {{1, 1}, {2, 1}, {3, 2}, {4, 2}, {5, 2}}},
      {"steep backwards", LineTiles(2, 5, 1, 1), {{2, 5}, {2, 4}, {2, 3}, {1, 2}, {1, 1}}},
      {"a point", LineTiles(4, 4, 4, 4), {{4, 4}}},
  };
  for (const ShapeCase& c : cases) EXPECT_EQ(c.tiles, c.expected) << c.name;
}

TEST(ShapeTiles, ALineLooksTheSameFromEitherEnd) {
  for (const auto& [x1, y1] : std::vector<TilePlace>{{9, 4}, {3, 8}, {12, 5}, {7, 1}}) {
    std::vector<TilePlace> back = LineTiles(x1, y1, 1, 1);
    // A line starts at its first end, so one of the two has to be turned round before they can be
    // compared.
    std::reverse(back.begin(), back.end());
    EXPECT_EQ(LineTiles(1, 1, x1, y1), back) << x1 << "," << y1;
  }
}

TEST(Shapes, ARectangleIsOneStepAndGoesAroundThePlayer) {
  auto document = WorldDocument::NewWorld();
  ASSERT_TRUE(testing::Succeeded(PlotRectangle(*document, 2, {28, 10, 5, 3}, true, kWall)));
  EXPECT_EQ(Drawn(*document, kWall).size(), 14u);  // 15 tiles, the player's left alone
  EXPECT_EQ(TileAt(*document, 2, 30, 12).element, kPlayer);
  EXPECT_EQ(UndoLabel(*document), "Filled rectangle");
  ASSERT_TRUE(Undo(*document));
  EXPECT_TRUE(Drawn(*document, kWall).empty());
  EXPECT_FALSE(CanUndo(*document));
}

TEST(Shapes, AShapeIsCutByThePlayAreaAndLeavesWhatShowsThePatternAlone) {
  auto document = WorldDocument::NewWorld();
  const TileContent object{kObject, 0x0F, std::nullopt};
  ASSERT_TRUE(testing::Succeeded(Plot(*document, 2, 58, 3, object)));
  ASSERT_TRUE(testing::Succeeded(PlotLine(*document, 2, 55, 3, 70, 3, object)));
  // The line would run to 70 but is cut at 60. The 1 is the player.
  EXPECT_EQ(CreatureCount(*document, 2), 1 + 6);  // 55..60, the object on 58 kept
  // This covers -3 to 2 both ways. Its right and bottom edges are column 2 and row 2, and tile 1,
  // 1 lies inside the outline and stays empty.
  ASSERT_TRUE(testing::Succeeded(PlotRectangle(*document, 2, {-3, -3, 6, 6}, false, kWall)));
  EXPECT_EQ(Drawn(*document, kWall), (std::set<TilePlace>{{1, 2}, {2, 2}, {2, 1}}));
}

TEST(Shapes, AtTheCreatureLimitAShapeDrawsWhatFitsAndSaysWhy) {
  auto document = WorldDocument::NewWorld();
  const TileContent gem{kGem, 0x0D, std::nullopt};
  const TileContent lion{kLion, 0x0C, std::nullopt};
  // 250 lions in rows: five more creatures fit on the board.
  ASSERT_TRUE(testing::Succeeded(PlotRectangle(*document, 2, {1, 1, 50, 5}, true, lion)));
  ASSERT_EQ(CreatureCount(*document, 2), 251);
  // A step of its own, there to show that the undo below takes back the lions and nothing before
  // them.
  ASSERT_TRUE(testing::Succeeded(PlotLine(*document, 2, 1, 20, 10, 20, gem)));  // no creatures
  const Status drawn = PlotLine(*document, 2, 1, 22, 10, 22, lion);
  ASSERT_FALSE(drawn);
  EXPECT_NE(drawn.reason().find("255"), std::string::npos) << drawn.reason();
  // The limit of 255 includes the player. With 251 on the board four of the ten lions fit, on
  // columns 1 to 4.
  EXPECT_EQ(CreatureCount(*document, 2), 255);
  EXPECT_EQ(TileAt(*document, 2, 4, 22).element, kLion);
  EXPECT_EQ(TileAt(*document, 2, 5, 22).element, kEmpty);
  // What was drawn is one step.
  ASSERT_TRUE(Undo(*document));
  EXPECT_EQ(CreatureCount(*document, 2), 251);
  EXPECT_EQ(TileAt(*document, 2, 1, 20).element, kGem);
}

TEST(Shapes, ThePlayerIsNoShapesPattern) {
  auto document = WorldDocument::NewWorld();
  EXPECT_FALSE(PlotLine(*document, 2, 1, 1, 5, 1, TileContent{kPlayer, 0x1F, std::nullopt}));
  // A new world has two boards, so board 9 is refused.
  EXPECT_FALSE(PlotRectangle(*document, 9, {1, 1, 2, 2}, true, kWall));
  EXPECT_FALSE(CanUndo(*document));
}

}  // namespace
}  // namespace tessaly::editing
