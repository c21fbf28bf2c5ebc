// The status line on the title and in play, and death detection.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "display/status_line.h"
#include "format/catalogue.h"
#include "pixels/screen.h"
#include "support/board_setup.h"
#include "support/screen_probe.h"

namespace tessaly {
namespace {

using testing::CellIs;
using testing::CellMatchesGlyph;

// The status line is row 25 counted from 0, the row DrawText calls 26. Shows compares both
// buffers, so a cell that differs between FrameAll and FrameBlinkOff fails.
class StatusLineTest : public ::testing::Test {
 protected:
  const Frame& all() const { return t.game->screen.FrameAll; }
  // Cell of the status line shows the character in these colours, in both buffers.
  bool Shows(int column, std::uint8_t ch, std::uint8_t fore, std::uint8_t back) const {
    const Screen& s = t.game->screen;
    return CellMatchesGlyph(s, s.FrameAll, column, 25, ch, fore, back) &&
           CellMatchesGlyph(s, s.FrameBlinkOff, column, 25, ch, fore, back);
  }
  bool ShowsText(int column, std::string_view text, std::uint8_t fore, std::uint8_t back) const {
    for (std::size_t i = 0; i < text.size(); ++i)
      if (!Shows(column + static_cast<int>(i), static_cast<std::uint8_t>(text[i]), fore, back))
        return false;
    return true;
  }
  testing::TestGame t;
};

TEST_F(StatusLineTest, TitleNamesTheWorldAndTheKeys) {
  t.game->header.WorldName.Assign("CAVES");
  t.game->loop.Speed = 7;
  DrawStatusLine(*t.game);
  EXPECT_TRUE(CellIs(all(), 0, 25, 1));
  EXPECT_TRUE(ShowsText(2, " W ", 0, 7));
  EXPECT_TRUE(ShowsText(6, "Game World:", 14, 1));
  EXPECT_TRUE(ShowsText(18, "CAVES", 15, 1));
  EXPECT_TRUE(ShowsText(30, " P ", 0, 7));
  EXPECT_TRUE(ShowsText(34, "Play", 11, 1));
  EXPECT_TRUE(ShowsText(40, " S ", 0, 7));
  EXPECT_TRUE(ShowsText(44, "Speed: ", 11, 1));
  EXPECT_TRUE(ShowsText(51, "7", 15, 1));
  EXPECT_TRUE(CellIs(all(), 59, 25, 1));
}

// An unchanged status line is not painted again; whatever changes what it shows, or paints
// over it, has it painted afresh.
TEST_F(StatusLineTest, IsPaintedAgainWhenWhatItShowsOrItsRowChanged) {
  Game& game = *t.game;
  t.Play();
  game.state.ammo = 12;
  DrawStatusLine(game);
  // The reference for all the cases below. They compare whole frames with it, so a repaint that
  // spilled outside the status row would fail as well.
  const auto painted = std::make_unique<Screen>(game.screen);
  const struct {
    const char* what;
    void (*change)(Game&);
  } cases[] = {
      {"text over it", [](Game& g) { DrawText(g.screen, "XXXXXXXX", 0, 26, 4, 2); }},
      {"a cell", [](Game& g) { DrawCell(g.screen, 'Z', 12, 25, 4, 2, false); }},
      {"a pixel", [](Game& g) { PutPixelBlinkOff(g.screen, 3, 460, 9); }},
      {"the glyphs", [](Game& g) { LoadGlyphs(g.screen, BuiltInGlyphSheet()); }},
  };
  // Each case spoils the row or reloads the glyphs while the game state stays the same, so a check
  // of the state alone would skip the repaint. The pixel at y 460 belongs to this row, since row
  // 25 covers 450 to 467 with cells 18 high.
  for (const auto& c : cases) {
    c.change(game);
    DrawStatusLine(game);
    EXPECT_TRUE(game.screen.FrameAll == painted->FrameAll) << c.what;
    EXPECT_TRUE(game.screen.FrameBlinkOff == painted->FrameBlinkOff) << c.what;
  }
  // From here the state changes and the screen is left alone, which is the other reason to
  // repaint.
  game.state.ammo = 13;
  DrawStatusLine(game);
  EXPECT_TRUE(ShowsText(13, " 13", 14, 1));
  game.state.Keys[3] = true;
  DrawStatusLine(game);
  // Key 3 is drawn at column 43 + 3 = 46 in colour 8 + 3 = 11.
  EXPECT_TRUE(Shows(46, GlyphOf[kKey], 11, 1));
  game.state.Running = false;
  DrawStatusLine(game);
  EXPECT_TRUE(ShowsText(22, "P a u s e d", 14, 1));
}

// The status row is the first pixel rows of the bottom-up buffers.
bool SameStatusRow(const Frame& a, const Frame& b) {
  // The size in bytes of one row of cells across the screen, at one byte a pixel. Because the
  // buffers run bottom-up, it starts at their first byte.
  constexpr std::size_t kBytes = kCellHeight * kScreenWidth;
  return std::equal(a.begin(), a.begin() + kBytes, b.begin());
}

// Only the cells a new look changes are painted again; after any run of looks the row must
// show what painting the last look afresh shows: shorter numbers leave no digits behind,
// long ones run under the next icon, keys and the pause come and go.
TEST_F(StatusLineTest, RepaintingOnlyWhatChangedShowsWhatAFreshPaintShows) {
  Game& game = *t.game;
  t.Play();
  const struct {
    const char* what;
    void (*change)(GameState&);
  } looks[] = {
      {"large counters", [](GameState& st) { st.health = st.ammo = st.gems = st.score = 32767; }},
      {"negative counters", [](GameState& st) { st.ammo = st.torches = st.score = -32768; }},
      {"short counters", [](GameState& st) { st.health = st.ammo = st.torches = st.score = 5; }},
      {"one digit fewer", [](GameState& st) { st.gems = 999; }},
      {"keys", [](GameState& st) { st.Keys[1] = st.Keys[4] = st.Keys[7] = true; }},
      {"a key lost", [](GameState& st) { st.Keys[4] = false; }},
      {"paused", [](GameState& st) { st.Running = false; }},
      {"running again", [](GameState& st) { st.Running = true; }},
      {"the title", [](GameState& st) { st.Mode = kModeTitle; }},
      {"play again", [](GameState& st) { st.Mode = kModePlaying; }},
  };
  DrawStatusLine(game);
  auto fresh = std::make_unique<testing::TestGame>();
  // The changes add up in one state, so each look is painted over what the one before left. Going
  // from 32767 to 5, for example, has to clear four digits. Health stays above 0 throughout, so no
  // look sets off the death check.
  for (const auto& look : looks) {
    look.change(game.state);
    DrawStatusLine(game);
    fresh->game->state = game.state;
    fresh->game->header = game.header;
    // The second game is kept from look to look, so its row is reported as touched to force a full
    // paint instead of a partial one.
    fresh->game->screen.statusRowTouched = true;
    DrawStatusLine(*fresh->game);
    EXPECT_TRUE(SameStatusRow(game.screen.FrameAll, fresh->game->screen.FrameAll)) << look.what;
    EXPECT_TRUE(SameStatusRow(game.screen.FrameBlinkOff, fresh->game->screen.FrameBlinkOff))
        << look.what;
  }
}

TEST_F(StatusLineTest, TitleShowsTheNameCutToItsLengthByteAndLaterItemsOverwriteIt) {
  t.game->header.WorldName.Assign("ABCDEFGHIJKLMNOPQRST");
  DrawStatusLine(*t.game);
  // The 20 letters would run from column 18 to 37. Items painted later cover the tail: " P " takes
  // 30 to 32, and "Play" starts at 34, so of the letters past 'L' only the 'P' at 33 survives.
  EXPECT_TRUE(ShowsText(18, "ABCDEFGHIJKL", 15, 1));
  EXPECT_TRUE(ShowsText(30, " P ", 0, 7));  // over "MNO"
  EXPECT_TRUE(ShowsText(33, "P", 15, 1));
  // Only the length changes and the characters stay in place, so the repaint must notice the
  // length and clear the old 'D' at column 21.
  t.game->header.WorldName.length = 3;
  DrawStatusLine(*t.game);
  EXPECT_TRUE(ShowsText(18, "ABC", 15, 1));
  EXPECT_TRUE(CellIs(all(), 21, 25, 1));
}

TEST_F(StatusLineTest, PlayShowsCountersAndHeldKeys) {
  t.Play();
  GameState& st = t.game->state;
  st.health = 100;
  st.ammo = 7;
  st.gems = 12;
  st.torches = 3;
  st.score = -5;
  // Keys 0, 1 and 7 are held. Key k belongs at column 43 + k, which gives 44 and 50, while key 0
  // is not shown.
  st.Keys = {true, true, false, false, false, false, false, true};
  DrawStatusLine(*t.game);
  EXPECT_TRUE(Shows(3, 3, 12, 1));
  // A blank comes before each number, and a negative one keeps it in front of its minus sign, as "
  // -5" does.
  EXPECT_TRUE(ShowsText(5, " 100", 14, 1));
  EXPECT_TRUE(Shows(11, 132, 11, 1));
  EXPECT_TRUE(ShowsText(13, " 7", 14, 1));
  EXPECT_TRUE(Shows(19, 4, 14, 1));
  EXPECT_TRUE(ShowsText(21, " 12", 14, 1));
  EXPECT_TRUE(Shows(27, 157, 6, 1));
  EXPECT_TRUE(ShowsText(29, " 3", 14, 1));
  EXPECT_TRUE(Shows(35, 158, 15, 1));
  EXPECT_TRUE(ShowsText(37, " -5", 14, 1));
  EXPECT_TRUE(Shows(44, 12, 9, 1));   // blue key
  EXPECT_TRUE(Shows(50, 12, 15, 1));  // white key
  // Column 43 would be the place of key 0, which is held here and still must not appear.
  for (int column : {43, 45, 46, 47, 48, 49, 51}) EXPECT_TRUE(CellIs(all(), column, 25, 1));
}

TEST_F(StatusLineTest, EveryKeyHasItsColour) {
  t.Play();
  t.game->state.Keys.fill(true);
  DrawStatusLine(*t.game);
  for (int k = 1; k <= 7; ++k)
    EXPECT_TRUE(Shows(43 + k, 12, static_cast<std::uint8_t>(8 + k), 1)) << k;
  EXPECT_TRUE(CellIs(all(), 43, 25, 1));  // the black key is never shown
}

TEST_F(StatusLineTest, PausedShowsOnlyThePauseText) {
  t.Play();
  t.game->state.Running = false;
  // A health of 0 would end the game if the line were drawn in running play, so this shows that
  // the pause skips the check.
  t.game->state.health = 0;
  DrawStatusLine(*t.game);
  EXPECT_TRUE(ShowsText(22, "P a u s e d . . .", 14, 1));
  EXPECT_TRUE(CellIs(all(), 3, 25, 1));
  EXPECT_FALSE(t.game->state.GameOver);  // no death check while paused
}

TEST_F(StatusLineTest, OtherModesShowAnEmptyBlueLine) {
  t.game->state.Mode = kModeNoWorld;
  // Leftover text in the row makes sure that the empty line is really painted and not just found
  // blank.
  DrawText(t.game->screen, "old", 0, 26, 15, 4);
  DrawStatusLine(*t.game);
  for (int column = 0; column < 60; ++column) EXPECT_TRUE(CellIs(all(), column, 25, 1));
}

TEST_F(StatusLineTest, DeathIsDetectedOnceWithItsSound) {
  t.Play();
  t.game->state.health = -3;
  DrawStatusLine(*t.game);
  // Health is raised from -3 to 0 before the counters are drawn, so the line shows " 0" and no
  // minus sign.
  EXPECT_EQ(t.game->state.health, 0);
  EXPECT_TRUE(t.game->state.GameOver);
  EXPECT_TRUE(ShowsText(5, " 0", 14, 1));
  DrawStatusLine(*t.game);
  // The second drawing finds GameOver already set. The list must hold a single 'm', so a repeated
  // sound would fail here.
  EXPECT_EQ(t.Sounds(), std::vector<int>{'m'});
}

TEST_F(StatusLineTest, LivingPlayerTriggersNothing) {
  t.Play();
  // 1 is the lowest health that counts as alive, the value next to the limit.
  t.game->state.health = 1;
  DrawStatusLine(*t.game);
  EXPECT_FALSE(t.game->state.GameOver);
  EXPECT_TRUE(t.Sounds().empty());
}

}  // namespace
}  // namespace tessaly
