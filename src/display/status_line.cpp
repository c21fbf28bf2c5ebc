// The status line below the board and the board's message line.
#include "display/status_line.h"

#include <algorithm>
#include <string>

#include "format/catalogue.h"
#include "pixels/screen.h"
#include "sound/sound_effects.h"
#include "state/game.h"

namespace tessaly {

namespace {

constexpr int kStatusRow = 26;        // DrawText's 1-based row of the status line
constexpr int kStatusCellRow = 25;    // the same row for DrawCell
constexpr int kMessageBoardRow = 25;  // the board row that doubles as the message line
constexpr std::uint8_t kDeathSound = 'm';

// Pixel rows 450 to 467 are the first bytes of the bottom-up buffers.
void FillStatusBackground(Screen& screen) {
  if (!screen.paintsPixels) return;
  constexpr std::size_t kStatusBytes = kCellHeight * kScreenWidth;
  std::fill_n(screen.FrameAll.begin(), kStatusBytes, 1);
  std::fill_n(screen.FrameBlinkOff.begin(), kStatusBytes, 1);
}

// A blank and then the text (appending sidesteps a false alarm of GCC 12's -Wrestrict).
std::string Padded(std::string_view text, bool blankAfter) {
  std::string padded(1, ' ');
  padded.append(text);
  if (blankAfter) padded.push_back(' ');
  return padded;
}

void DrawTitleStatus(Game& game) {
  Screen& s = game.screen;
  DrawText(s, " W ", 2, kStatusRow, 0, 7);
  DrawText(s, "Game World:", 6, kStatusRow, 14, 1);
  DrawText(s, game.header.WorldName.Meant(), 18, kStatusRow, 15, 1);
  DrawText(s, " P ", 30, kStatusRow, 0, 7);
  DrawText(s, "Play", 34, kStatusRow, 11, 1);
  DrawText(s, " S ", 40, kStatusRow, 0, 7);
  DrawText(s, "Speed: ", 44, kStatusRow, 11, 1);
  DrawText(s, std::to_string(game.loop.Speed), 51, kStatusRow, 15, 1);
}

// Health at or below zero ends the game the first time the status line sees it.
void DetectDeath(Game& game) {
  GameState& st = game.state;
  if (st.health >= 1) return;
  st.health = 0;
  if (st.GameOver) return;
  PlaySFX(game, kDeathSound);  // before GameOver, which silences every effect
  st.GameOver = true;
}

void DrawCounter(Screen& s, std::uint8_t icon, int iconColumn, std::uint8_t iconColour, int value,
                 int valueColumn) {
  DrawCell(s, icon, iconColumn, kStatusCellRow, iconColour, 1, false);
  DrawText(s, Padded(std::to_string(value), false), valueColumn, kStatusRow, 14, 1);
}

void DrawPlayStatus(Game& game) {
  Screen& s = game.screen;
  const GameState& st = game.state;
  if (!st.Running) {
    DrawText(s, "P a u s e d . . .", 22, kStatusRow, 14, 1);
    return;
  }
  DrawCounter(s, 3, 3, 12, st.health, 5);
  DrawCounter(s, 132, 11, 11, st.ammo, 13);
  DrawCounter(s, 4, 19, 14, st.gems, 21);
  DrawCounter(s, 157, 27, 6, st.torches, 29);
  DrawCounter(s, 158, 35, 15, st.score, 37);
  for (int k = 1; k <= 7; ++k)
    if (st.Keys[k])
      DrawCell(s, GlyphOf[kKey], 43 + k, kStatusCellRow, static_cast<std::uint8_t>(8 + k), 1,
               false);
}

// Invalidates the cache of the whole message row, whatever its tiles hold: the message
// was painted over them outside the cache, so every cell must be painted again.
void WipeMessageRow(Game& game) {
  for (int x = 1; x <= kPlayWidth; ++x) game.DrawnElement(x, kMessageBoardRow) = 255;
}

std::string TrimRight(const std::string& text) {
  const auto end = text.find_last_not_of(' ');
  return end == std::string::npos ? std::string() : text.substr(0, end + 1);
}

StatusLineShown ShownNow(const Game& game) {
  const GameState& st = game.state;
  return {st.Mode,    st.Running, st.health, st.ammo,         st.gems,
          st.torches, st.score,   st.Keys,   game.loop.Speed, game.header.WorldName};
}

}  // namespace

void DrawStatusLine(Game& game) {
  if (game.state.Mode == kModePlaying && game.state.Running) DetectDeath(game);
  // Painting the same look again would change no pixel.
  const StatusLineShown now = ShownNow(game);
  if (!game.screen.statusRowTouched && game.statusShown == now) return;
  FillStatusBackground(game.screen);
  if (game.state.Mode == kModeTitle) DrawTitleStatus(game);
  if (game.state.Mode == kModePlaying) DrawPlayStatus(game);
  game.screen.statusRowTouched = false;
  game.statusShown = now;
}

void ShowMessage(Game& game, std::string_view text, int ticks) {
  if (text.empty() || !IsBoardNumber(game.state.CurrentBoard)) return;
  Board& board = game.current();
  board.Message = std::string(text);
  board.MessageColor = 10;
  board.MessageTime = static_cast<std::uint8_t>(ticks);
  board.MessageLength = static_cast<std::uint8_t>(text.size());
  WipeMessageRow(game);
}

void StepMessageLine(Game& game) {
  if (!IsBoardNumber(game.state.CurrentBoard)) return;
  Board& board = game.current();
  if (board.MessageTime == 0) return;
  const std::string shown = Padded(TrimRight(board.Message), true);
  // A message too long to centre starts at the left edge; DrawText cuts it at the right.
  // The length byte wraps for 256 characters and more, so the text itself is asked too.
  const bool tooLong = board.Message.size() > kPlayWidth;
  const int column = tooLong ? 0 : std::max(0, 30 - (board.MessageLength + 1) / 2);
  DrawText(game.screen, shown, column, kMessageBoardRow, board.MessageColor, 0);
  board.MessageColor = board.MessageColor - 1 == 8 ? 15 : board.MessageColor - 1;
  if (--board.MessageTime == 0) WipeMessageRow(game);
}

bool FitsMessageLine(std::string_view text) {
  // Shown with a blank before it, whether centred or from the left edge.
  const auto last = text.find_last_not_of(' ');
  return last == std::string_view::npos || last + 2 <= static_cast<std::size_t>(kPlayWidth);
}

}  // namespace tessaly
