// The built-in glyph sheet: every character present, lines and blocks reaching the cell
// edges so that walls join across cells.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <set>

#include "format/catalogue.h"
#include "headless/headless.h"
#include "pixels/screen.h"
#include "play/make_game.h"
#include "state/game.h"
#include "state/keyboard.h"
#include "support/play_world.h"
#include "support/test_paths.h"

namespace tessaly {
namespace {

// Loads the built-in sheet into a bare Screen and inspects single characters through GlyphPixel.
// Screen is held through a pointer, so the const helpers can read it while SetUp fills it.
class GlyphSheetTest : public ::testing::Test {
 protected:
  void SetUp() override { LoadGlyphs(*screen, BuiltInGlyphSheet()); }
  bool Ink(int n, int dx, int dy) const {
    // The sheet has 16 characters to a row. Character 201 is in column 9 of row 12, so with cells
    // of 10 by 18 pixels its top left pixel is at (90, 216).
    return GlyphPixel(*screen, (n % 16) * kCellWidth + dx, (n / 16) * kCellHeight + dy);
  }
  int InkCount(int n) const {
    int count = 0;
    for (int dy = 0; dy < kCellHeight; ++dy)
      for (int dx = 0; dx < kCellWidth; ++dx) count += Ink(n, dx, dy);
    return count;
  }
  // The inked positions along one edge of a cell: 'W', 'E' give rows, 'N', 'S' columns.
  std::set<int> Edge(int n, char side) const {
    // Returns positions and not a count, so a test can require a stroke to leave the cell at
    // exactly the place where its neighbour takes it up.
    std::set<int> at;
    const bool vertical = side == 'W' || side == 'E';
    for (int i = 0; i < (vertical ? kCellHeight : kCellWidth); ++i) {
      const bool ink = side == 'W'   ? Ink(n, 0, i)
                       : side == 'E' ? Ink(n, kCellWidth - 1, i)
                       : side == 'N' ? Ink(n, i, 0)
                                     : Ink(n, i, kCellHeight - 1);
      if (ink) at.insert(i);
    }
    return at;
  }
  std::unique_ptr<Screen> screen = std::make_unique<Screen>();
};

// Pixel positions of the strokes at the cell edge, two pixels thick. A single line takes the
// middle, rows 8 and 9 of 18 or columns 4 and 5 of 10. A double line leaves that middle free and
// has a stroke on each side of it.
const std::set<int> kSingleAcross = {8, 9}, kDoubleAcross = {6, 7, 10, 11};
const std::set<int> kSingleDown = {4, 5}, kDoubleDown = {2, 3, 6, 7};

TEST_F(GlyphSheetTest, EveryPrintableCharacterHasInkAndTheBlankOnesNone) {
  for (int n = 0; n < 256; ++n) {
    const bool blank = n == 0 || n == 32 || n == 255;
    EXPECT_EQ(InkCount(n) == 0, blank) << "character " << n;
  }
}

TEST_F(GlyphSheetTest, FontGlyphsKeepAMarginSoTextDoesNotTouch) {
  for (int n = 0; n < 256; ++n) {
    // Characters 176 to 223 are the shades, box lines and blocks, which have to reach the edges to
    // join up.
    if (n >= 176 && n <= 223) continue;
    EXPECT_TRUE(Edge(n, 'W').empty() && Edge(n, 'E').empty() && Edge(n, 'N').empty() &&
                Edge(n, 'S').empty())
        << "character " << n;
  }
}

TEST_F(GlyphSheetTest, BoxLinesMeetTheEdgesWhereNeighboursContinueThem) {
  for (int n = 179; n <= 218; ++n) {
    int arms = 0;
    for (char side : {'W', 'E'}) {
      const auto e = Edge(n, side);
      // An edge is either empty or one complete stroke pattern. Anything in between would leave a
      // step where two cells meet.
      EXPECT_TRUE(e.empty() || e == kSingleAcross || e == kDoubleAcross) << n << side;
      arms += !e.empty();
    }
    for (char side : {'N', 'S'}) {
      const auto e = Edge(n, side);
      EXPECT_TRUE(e.empty() || e == kSingleDown || e == kDoubleDown) << n << side;
      arms += !e.empty();
    }
    // A box line connects at least two sides, so a glyph with fewer arms has lost one.
    EXPECT_GE(arms, 2) << n;
  }
}

// The double-line glyphs that line tiles use: each must reach exactly the sides whose
// neighbours are lines (west 1, east 2, north 4, south 8).
TEST_F(GlyphSheetTest, DoubleLineGlyphsOfLineTilesReachTheirNeighbours) {
  const std::pair<int, int> cases[] = {{205, 3},  {188, 5},  {200, 6},  {202, 7},
                                       {187, 9},  {201, 10}, {203, 11}, {186, 12},
                                       {185, 13}, {204, 14}, {206, 15}};
  for (auto [glyph, sides] : cases) {
    // The sides are added up as bits. Character 188 has 5 = 1 + 4, so it must have double strokes
    // to the west and north and none to the east and south.
    EXPECT_EQ(Edge(glyph, 'W') == kDoubleAcross, (sides & 1) != 0) << glyph;
    EXPECT_EQ(Edge(glyph, 'E') == kDoubleAcross, (sides & 2) != 0) << glyph;
    EXPECT_EQ(Edge(glyph, 'N') == kDoubleDown, (sides & 4) != 0) << glyph;
    EXPECT_EQ(Edge(glyph, 'S') == kDoubleDown, (sides & 8) != 0) << glyph;
    // The comparisons above would let a single line pass on an unused side, so the west and north
    // sides are also checked to be empty.
    EXPECT_EQ(Edge(glyph, 'W').empty(), (sides & 1) == 0) << glyph;
    EXPECT_EQ(Edge(glyph, 'N').empty(), (sides & 4) == 0) << glyph;
  }
}

TEST_F(GlyphSheetTest, DoubleCornersHaveTheirInnerCornerOpen) {
  // The gap between the two strokes of a double line is empty inside the corner of 201.
  EXPECT_FALSE(Ink(201, 8, 8));
  EXPECT_FALSE(Ink(201, 4, 17));
  EXPECT_TRUE(Ink(201, 6, 10));  // the inner stroke turns here
  EXPECT_TRUE(Ink(201, 2, 6));   // and the outer one here
  EXPECT_FALSE(Ink(201, 0, 0));
}

TEST_F(GlyphSheetTest, ShadesAndBlocks) {
  // A cell has 180 pixels, so the three shades hold 45, 90 and 135 of them and the half blocks 90.
  const int cell = kCellWidth * kCellHeight;
  EXPECT_EQ(InkCount(176), cell / 4);
  EXPECT_EQ(InkCount(177), cell / 2);
  EXPECT_EQ(InkCount(178), cell * 3 / 4);
  EXPECT_EQ(InkCount(219), cell);
  for (int n : {220, 221, 222, 223}) EXPECT_EQ(InkCount(n), cell / 2) << n;
  // One point is taken in each half. The halves divide between rows 8 and 9, or between columns 4
  // and 5.
  EXPECT_TRUE(Ink(220, 0, 17) && !Ink(220, 0, 8));
  EXPECT_TRUE(Ink(221, 0, 0) && !Ink(221, 5, 0));
  EXPECT_TRUE(Ink(222, 9, 0) && !Ink(222, 4, 0));
  EXPECT_TRUE(Ink(223, 9, 0) && !Ink(223, 9, 9));
}

TEST(GlyphBits, PointsOutsideTheSheetReadAsInk) {
  auto screen = std::make_unique<Screen>();
  // The sheet is blank throughout, so any ink read below comes from outside its 160 by 288 pixels.
  LoadGlyphs(*screen, std::vector<std::uint8_t>(kGlyphSheetWidth * kGlyphSheetHeight, 0));
  EXPECT_FALSE(GlyphPixel(*screen, 159, 287));
  EXPECT_TRUE(GlyphPixel(*screen, 160, 0));
  EXPECT_TRUE(GlyphPixel(*screen, 191, 10));
  EXPECT_TRUE(GlyphPixel(*screen, 0, 288));
  EXPECT_FALSE(GlyphPixel(*screen, 192, 0));  // the scan stops at column 191
}

}  // namespace
}  // namespace tessaly

namespace tessaly {
namespace {

TEST(GlyphBits, EveryNewGameCanDrawWithTheBuiltInSheet) {
  HeadlessPlatform platform;
  // The test loads no glyphs itself, so the pixels compared below are those MakeGame put in place.
  auto game = MakeGame(platform.seams());
  const std::span<const std::uint8_t> sheet = BuiltInGlyphSheet();
  // The loops index the sheet by these dimensions, so a wrong size has to stop the test before
  // they run.
  ASSERT_EQ(sheet.size(), static_cast<std::size_t>(kGlyphSheetWidth * kGlyphSheetHeight));
  int ink = 0;
  for (int y = 0; y < kGlyphSheetHeight; ++y)
    for (int x = 0; x < kGlyphSheetWidth; ++x) {
      ASSERT_EQ(GlyphPixel(game->screen, x, y), sheet[y * kGlyphSheetWidth + x] != 0);
      ink += GlyphPixel(game->screen, x, y);
    }
  // A sheet without ink would pass the comparison above, so a minimum is required, out of 46080
  // pixels.
  EXPECT_GT(ink, 5000);
}

// A damaged sheet (cut short, or empty) gives blank glyphs where it has no pixels, and a
// game drawn with it plays on.
TEST(GlyphBits, ADamagedSheetLeavesTheGamePlaying) {
  const std::span<const std::uint8_t> whole = BuiltInGlyphSheet();
  for (const std::size_t kept : {std::size_t{0}, std::size_t{1}, whole.size() / 2}) {
    SCOPED_TRACE(kept);
    testing::TestGame t;
    LoadGlyphs(t.game->screen, whole.first(kept));
    // The row in which the kept pixels end. It may be partly filled, so the check starts one row
    // below it. One kept pixel gives row 0 and a start at 1, and half the sheet gives 23040 / 160
    // = 144 and a start at 145.
    const int lastRow = static_cast<int>(kept / kGlyphSheetWidth);
    for (int y = lastRow + 1; y < kGlyphSheetHeight; ++y)
      for (int x = 0; x < kGlyphSheetWidth; ++x) ASSERT_FALSE(GlyphPixel(t.game->screen, x, y));
    testing::FixtureWorld world = testing::WorldWithAnEastExit(30, 12);
    // The gem lies on the square east of (30, 12), so walking right picks it up. The count of 1
    // shows that play goes on whatever the glyphs look like.
    world.boards[1].SetTile(31, 12, kGem, 0x0A);
    ASSERT_TRUE(testing::PlayFixtureWorld(t, world));
    for (int tick = 0; tick < 20; ++tick) testing::TickWith(*t.game, {kKeyRight});
    EXPECT_EQ(t.game->state.gems, 1);
    EXPECT_GT(t.game->loop.ticks, 20);
  }
}

// The committed sheet is what the generator makes from the installed font.
TEST(GlyphBits, GeneratorReproducesTheCommittedSheet) {
  const std::filesystem::path font = "/usr/share/unifont/unifont.hex";
  if (!std::filesystem::exists(font)) GTEST_SKIP() << "the unifont package is not installed";
  const auto out = testing::ScratchDir() / "glyphs.bin";
  const auto tool = testing::BinaryDir() / "make-glyph-sheet";
  // The tool and output paths are quoted for the shell, since the build and scratch folders may
  // have blanks in their names.
  const std::string command =
      "'" + tool.string() + "' " + font.string() + " '" + out.string() + "'";
  // If the generator fails there is no sound output to compare, so the test stops here.
  ASSERT_EQ(std::system(command.c_str()), 0);
  // Reads in binary mode, so no byte is translated and the files are compared exactly as stored.
  auto read = [](const std::filesystem::path& p) {
    std::ifstream file(p, std::ios::binary);
    return std::vector<char>(std::istreambuf_iterator<char>(file), {});
  };
  EXPECT_TRUE(read(out) == read(testing::SourceDir() / "assets/embed/glyphs.bin"));
}

}  // namespace
}  // namespace tessaly
