// The glyph renderer: both buffers, pixel by pixel.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <vector>

#include "display/board_view.h"
#include "headless/headless.h"
#include "pixels/screen.h"
#include "play/make_game.h"
#include "png/png_writer.h"
#include "state/game.h"
#include "support/screen_probe.h"
#include "support/test_paths.h"

namespace tessaly {
namespace {

using testing::CellColours;
using testing::CellIs;
using testing::CellMatchesGlyph;
using testing::PixelAt;

// Google Test builds a new fixture for each test, so a test starts with the built-in glyphs and
// both frames filled with colour 0. Checks that a cell was left alone compare against that 0.
class RendererTest : public ::testing::Test {
 protected:
  void SetUp() override { LoadGlyphs(*screen, BuiltInGlyphSheet()); }
  std::unique_ptr<Screen> screen = std::make_unique<Screen>();
};

TEST_F(RendererTest, BlinkingBackgroundIsDarkWithItsGlyphOnlyInFrameAll) {
  DrawCell(*screen, 'A', 5, 3, 14, 12, true);
  // Background 12 with blink is shown as 12 - 8 = 4, and the glyph in 14 stands on it in this
  // buffer.
  EXPECT_TRUE(CellMatchesGlyph(*screen, screen->FrameAll, 5, 3, 'A', 14, 4));
  EXPECT_TRUE(CellIs(screen->FrameBlinkOff, 5, 3, 4));  // the "off" phase: an empty red cell
}

TEST_F(RendererTest, BrightBackgroundWithoutBlinkIsShownBright) {
  DrawCell(*screen, 'A', 5, 3, 14, 12, false);
  EXPECT_TRUE(CellMatchesGlyph(*screen, screen->FrameAll, 5, 3, 'A', 14, 12));
  EXPECT_TRUE(CellMatchesGlyph(*screen, screen->FrameBlinkOff, 5, 3, 'A', 14, 12));
}

TEST_F(RendererTest, BlinkWithDarkBackgroundDrawsGlyphInBothBuffers) {
  // Background 7 is below 8, so the blink flag changes nothing and the two buffers agree.
  DrawCell(*screen, 'A', 0, 0, 14, 7, true);
  EXPECT_TRUE(CellMatchesGlyph(*screen, screen->FrameAll, 0, 0, 'A', 14, 7));
  EXPECT_TRUE(CellMatchesGlyph(*screen, screen->FrameBlinkOff, 0, 0, 'A', 14, 7));
}

TEST_F(RendererTest, BlankGlyphsPaintOnlyTheBackground) {
  // A sheet with ink everywhere shows that the blank codes are blank by rule, not by shape.
  std::vector<std::uint8_t> inked(kGlyphSheetWidth * kGlyphSheetHeight, 1);
  LoadGlyphs(*screen, inked);
  for (std::uint8_t n : {std::uint8_t{0}, std::uint8_t{32}, std::uint8_t{255}}) {
    DrawCell(*screen, n, 10, 10, 15, 2, false);
    EXPECT_TRUE(CellIs(screen->FrameAll, 10, 10, 2)) << int(n);
    EXPECT_TRUE(CellIs(screen->FrameBlinkOff, 10, 10, 2)) << int(n);
  }
  // The counterpart to the loop: 'A' from the same inked sheet fills its cell with foreground 15,
  // which proves that the sheet was in use.
  DrawCell(*screen, 'A', 10, 10, 15, 2, false);
  EXPECT_TRUE(CellIs(screen->FrameAll, 10, 10, 15));
}

TEST_F(RendererTest, FullBlockFillsTheCell) {
  // Cells are 10 by 18 pixels, so column 59, row 24 covers x 590 to 599 and y 432 to 449, right up
  // against the screen's edge.
  DrawCell(*screen, 219, 59, 24, 9, 1, false);
  EXPECT_TRUE(CellIs(screen->FrameAll, 59, 24, 9));
  EXPECT_TRUE(CellIs(screen->FrameAll, 58, 24, 0));  // and nothing else
}

TEST_F(RendererTest, DrawTextOnRow26PaintsTheStatusLine) {
  // DrawText counts rows from 1 but columns from 0, so row 26 here is cell row 25 in the checks.
  DrawText(*screen, "AB", 3, 26, 15, 1);
  EXPECT_TRUE(CellMatchesGlyph(*screen, screen->FrameAll, 3, 25, 'A', 15, 1));
  EXPECT_TRUE(CellMatchesGlyph(*screen, screen->FrameBlinkOff, 4, 25, 'B', 15, 1));
  // Cell row 25 begins at y 25 * 18 = 450 and ends at 467, the last line of the screen; y 449
  // still belongs to row 24. Column 3 begins at x 30, where 'A' has no ink, so background 1 shows.
  EXPECT_EQ(PixelAt(screen->FrameAll, 30, 450), 1);
  EXPECT_EQ(PixelAt(screen->FrameAll, 30, 449), 0);
  EXPECT_EQ(PixelAt(screen->FrameAll, 30, 467), 1);
}

TEST_F(RendererTest, DrawTextStopsAtColumn59) {
  // X and Y take columns 58 and 59; Z would need column 60 and is dropped.
  DrawText(*screen, "XYZ", 58, 2, 15, 3);
  EXPECT_TRUE(CellMatchesGlyph(*screen, screen->FrameAll, 58, 1, 'X', 15, 3));
  EXPECT_TRUE(CellMatchesGlyph(*screen, screen->FrameAll, 59, 1, 'Y', 15, 3));
  EXPECT_TRUE(CellIs(screen->FrameAll, 0, 2, 0));  // no spill into the row below
  EXPECT_TRUE(CellIs(screen->FrameAll, 0, 1, 0));
}

TEST_F(RendererTest, PixelsOffTheScreenAreDropped) {
  // One copy serves for both buffers, as they are equal on a fresh screen.
  const Frame before = screen->FrameAll;
  // A pixel is stored at (467 - y) * 600 + x. Unchecked, (-1, 10) would give 274199, which is
  // inside the frame but is pixel (599, 11); the other four give an index before the start or past
  // the end.
  for (auto [x, y] : {std::pair{0, 468}, {5, 500}, {600, 0}, {-1, 10}, {10, -1}}) {
    PutPixelAll(*screen, x, y, 7);
    PutPixelBlinkOff(*screen, x, y, 7);
  }
  EXPECT_EQ(screen->FrameAll, before);
  EXPECT_EQ(screen->FrameBlinkOff, before);
  PutPixelAll(*screen, 599, 467, 7);
  PutPixelBlinkOff(*screen, 0, 0, 9);
  EXPECT_EQ(screen->FrameAll[599], 7);  // bottom row first
  // For (0, 0) the index is (467 - 0) * 600 + 0, the start of the last stored row.
  EXPECT_EQ(screen->FrameBlinkOff[467 * 600], 9);
}

TEST_F(RendererTest, FreshScreenshotIsTheExactBmp) {
  const auto path = testing::ScratchDir() / "fresh.bmp";
  ASSERT_TRUE(SaveScreenshot(*screen, path.string()));
  std::ifstream file(path, std::ios::binary);
  const std::vector<std::uint8_t> bytes(std::istreambuf_iterator<char>(file), {});
  // 14 + 40 bytes of headers, 256 colour entries of 4 bytes and 600 * 468 = 280800 pixels: 54 +
  // 1024 + 280800 = 281878. The pixels therefore start at 1078.
  ASSERT_EQ(bytes.size(), 281878u);
  EXPECT_EQ(bytes[0], 'B');
  EXPECT_EQ(bytes[1], 'M');
  // BMP numbers are stored low byte first. The bytes are promoted to int before the shift, so the
  // result is an int and compares with plain literals.
  auto u32 = [&](int at) {
    return bytes[at] | bytes[at + 1] << 8 | bytes[at + 2] << 16 | bytes[at + 3] << 24;
  };
  EXPECT_EQ(u32(2), 281878);
  EXPECT_EQ(u32(10), 1078);
  EXPECT_EQ(u32(14), 40);
  EXPECT_EQ(u32(18), 600);
  // A positive height means that the bottom row comes first, the same order as in the frame.
  EXPECT_EQ(u32(22), 468);
  EXPECT_EQ(bytes[28], 8);
  EXPECT_EQ(u32(46), 16);
  EXPECT_EQ(u32(50), 16);
  // Colour table: blue, green, red, 0; colour 0 is red 1.
  EXPECT_EQ(u32(54), 0x00010000);
  // Colour 9 is stored as FF 60 60 00, blue first, which reads as 0x006060FF with the low byte in
  // front.
  EXPECT_EQ(u32(54 + 4 * 9), 0x006060FF);
  // Entry 16 is the first one past the 16 colours in use and stays zero, though the table has room
  // for 256.
  EXPECT_EQ(u32(54 + 4 * 16), 0);
  EXPECT_TRUE(std::all_of(bytes.begin() + 1078, bytes.end(), [](auto b) { return b == 0; }));
}

TEST_F(RendererTest, ScreenshotFailsQuietlyOnAnUnwritablePathOrEmptyPath) {
  EXPECT_FALSE(SaveScreenshot(*screen, ""));
  // The folder "no" does not exist, and saving must report failure instead of creating it.
  EXPECT_FALSE(SaveScreenshot(*screen, (testing::ScratchDir() / "no" / "such.bmp").string()));
}

// A picture with every colour, blinking and not, text on the status line.
void DrawSampler(Screen& screen) {
  // Code 200, for example, lands in column 20, row 3, with foreground 8 and background 12. With
  // blink set, backgrounds 8 to 15 appear as 0 to 7 in FrameAll.
  for (int i = 0; i < 256; ++i)
    DrawCell(screen, static_cast<std::uint8_t>(i), i % 60, i / 60,
             static_cast<std::uint8_t>(i % 16), static_cast<std::uint8_t>((i / 16) % 16), true);
  DrawText(screen, "Sampler \x03\x04\xdb", 2, 26, 14, 1);
}

TEST_F(RendererTest, ScreenshotDecodesToFrameAllThroughThePalette) {
  DrawSampler(*screen);
  const auto path = testing::ScratchDir() / "sampler.bmp";
  ASSERT_TRUE(SaveScreenshot(*screen, path.string()));
  const auto decoded = testing::DecodeRgb(path);
  ASSERT_TRUE(decoded) << "convert could not read " << path;
  EXPECT_TRUE(*decoded == testing::ExpectedRgb(*screen));
}

TEST_F(RendererTest, PngDecodesToTheSamePixels) {
  DrawSampler(*screen);
  const auto path = testing::ScratchDir() / "sampler.png";
  // PNG rows run from the top down while the frame stores the bottom row first, so the rows are
  // turned over before writing.
  ASSERT_TRUE(WritePng(path.string(), kScreenWidth, kScreenHeight, TopDownPixels(*screen),
                       screen->palette));
  const auto decoded = testing::DecodeRgb(path);
  ASSERT_TRUE(decoded) << "convert could not read " << path;
  EXPECT_TRUE(*decoded == testing::ExpectedRgb(*screen));
}

// Painting a row at once, with its wider stores across neighbours, leaves exactly what
// painting the cells one by one leaves: runs, gaps, the last column, a cell painted twice.
TEST_F(RendererTest, RowPaintingMatchesCellByCellPainting) {
  // A copy of the fixture's screen, so both sides draw with the same glyphs.
  auto one = std::make_unique<Screen>(*screen);
  for (int c = 0; c < kScreenColumns; ++c) {
    DrawCell(*screen, 219, c, 7, 14, 1, false);  // something under every cell to keep
    DrawCell(*one, 219, c, 7, 14, 1, false);
  }
  const std::vector<CellPaint> cells = {
      {3, 'A', 15, 9, true},  {4, 32, 2, 12, true},   {5, 'B', 11, 4, false},
      {7, 'C', 12, 0, true},  {58, 0, 0, 3, false},   {59, 'D', 10, 13, true},
      {20, 'E', 9, 1, false}, {20, 'F', 6, 8, false}, {21, 255, 5, 5, false},
  };
  // The columns missing from the list must keep their 219 block. The list is not in column order
  // and names column 20 twice; the later entry, 'F' in 6 on 8, must win on both sides.
  DrawRowCells(*screen, 7, cells);
  for (const CellPaint& c : cells)
    DrawCell(*one, c.character, c.column, 7, c.foreground, c.background, c.blink);
  EXPECT_TRUE(screen->FrameAll == one->FrameAll);
  EXPECT_TRUE(screen->FrameBlinkOff == one->FrameBlinkOff);
}

TEST_F(RendererTest, PresentHandsTheBufferOfThePhase) {
  HeadlessPlatform platform;
  auto game = MakeGame(platform.seams());
  DrawCell(game->screen, 'A', 0, 0, 15, 9, true);
  // The flag is the blink phase: false presents FrameAll, true presents FrameBlinkOff.
  PresentScreen(*game, false);
  EXPECT_EQ(&platform.LastFrame(), &game->screen.FrameAll);  // a view, not a copy
  PresentScreen(*game, true);
  EXPECT_EQ(&platform.LastFrame(), &game->screen.FrameBlinkOff);
  EXPECT_EQ(platform.presents, 2);
}

// The platform views the game's buffer; when the game goes, it keeps the last frame.
TEST_F(RendererTest, ThePresentedFrameOutlivesItsGame) {
  // Declared before the game so that it is destroyed after it; the platform has to be alive when
  // the game goes, as that is when it takes over the last frame.
  HeadlessPlatform platform;
  auto game = MakeGame(platform.seams());
  DrawCell(game->screen, 'A', 3, 2, 15, 9, true);
  PresentScreen(*game, true);
  // Copied now, because the buffer itself is gone after the reset below and its address can no
  // longer be compared.
  const Frame shown = game->screen.FrameBlinkOff;
  // A game going away that did not present the frame leaves the view alone.
  MakeGame(platform.seams()).reset();
  EXPECT_EQ(&platform.LastFrame(), &game->screen.FrameBlinkOff);
  game.reset();
  EXPECT_EQ(platform.LastFrame(), shown);
  // The next game's present views its own buffer again.
  auto next = MakeGame(platform.seams());
  PresentScreen(*next, false);
  EXPECT_EQ(&platform.LastFrame(), &next->screen.FrameAll);
}

}  // namespace
}  // namespace tessaly
