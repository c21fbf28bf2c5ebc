// The status line below the board and the board's message line.
#include "display/status_line.h"

#include <algorithm>
#include <array>
#include <span>
#include <string>

#include "format/catalogue.h"
#include "pixels/screen.h"
#include "sound/sound_effects.h"
#include "state/game.h"

namespace tessaly {

namespace {

constexpr int kStatusCellRow = 25;    // the same row for DrawCell
constexpr int kMessageBoardRow = 25;  // the board row that doubles as the message line
constexpr std::uint8_t kDeathSound = 'm';

constexpr std::uint8_t kStatusBackground = 1;

// Pixel rows 450 to 467 are the first bytes of the bottom-up buffers.
void FillStatusBackground(Screen& screen) {
  if (!screen.paintsPixels) return;
  constexpr std::size_t kStatusBytes = kCellHeight * kScreenWidth;
  std::fill_n(screen.FrameAll.begin(), kStatusBytes, kStatusBackground);
  std::fill_n(screen.FrameBlinkOff.begin(), kStatusBytes, kStatusBackground);
}

using StatusCells = std::array<CellPaint, kScreenColumns>;

// A cell of the bare background, which paints exactly what the background fill does.
CellPaint BackgroundCell(int column) {
  return {static_cast<std::uint8_t>(column), ' ', 0, kStatusBackground, false};
}

// What painting the status line leaves in each of its cells, worked out before anything is
// painted: the later of two paints of a cell is the one that shows.
class StatusLayout {
 public:
  StatusLayout() {
    for (int c = 0; c < kScreenColumns; ++c)
      cells_[static_cast<std::size_t>(c)] = BackgroundCell(c);
  }
  void Cell(std::uint8_t character, int column, std::uint8_t foreground, std::uint8_t background) {
    cells_[static_cast<std::size_t>(column)] = {static_cast<std::uint8_t>(column), character,
                                                foreground, background, false};
  }
  // As DrawText paints the text on the status row, cut at the screen's edge.
  void Text(std::string_view text, int column, std::uint8_t foreground, std::uint8_t background) {
    for (std::size_t i = 0; i < text.size(); ++i) {
      const int c = column + static_cast<int>(i);
      if (c >= kScreenColumns) break;
      if (c >= 0) Cell(static_cast<std::uint8_t>(text[i]), c, foreground, background);
    }
  }
  const StatusCells& cells() const { return cells_; }

 private:
  StatusCells cells_;
};

// Paints the cells that differ from what the row shows: everything after something else
// painted on the row, otherwise only what changed since the status line last painted it
// (on a crowded board counters change many times a tick).
void PaintStatusRow(Screen& screen, const StatusCells& cells) {
  const bool whole = screen.statusRowTouched;
  if (whole) FillStatusBackground(screen);
  StatusCells changed;
  std::size_t count = 0;
  for (int c = 0; c < kScreenColumns; ++c) {
    const auto at = static_cast<std::size_t>(c);
    const CellPaint shown = whole ? BackgroundCell(c) : screen.statusCells[at];
    if (!(cells[at] == shown)) changed[count++] = cells[at];
  }
  DrawRowCells(screen, kStatusCellRow, std::span<const CellPaint>(changed.data(), count));
  screen.statusCells = cells;
}

// A blank and then the text (appending sidesteps a false alarm of GCC 12's -Wrestrict).
std::string Padded(std::string_view text, bool blankAfter) {
  std::string padded(1, ' ');
  padded.append(text);
  if (blankAfter) padded.push_back(' ');
  return padded;
}

void LayOutTitleStatus(const Game& game, StatusLayout& s) {
  s.Text(" W ", 2, 0, 7);
  s.Text("Game World:", 6, 14, 1);
  s.Text(game.header.WorldName.Meant(), 18, 15, 1);
  s.Text(" P ", 30, 0, 7);
  s.Text("Play", 34, 11, 1);
  s.Text(" S ", 40, 0, 7);
  s.Text("Speed: ", 44, 11, 1);
  s.Text(std::to_string(game.loop.Speed), 51, 15, 1);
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

void LayOutCounter(StatusLayout& s, std::uint8_t icon, int iconColumn, std::uint8_t iconColour,
                   int value, int valueColumn) {
  s.Cell(icon, iconColumn, iconColour, 1);
  s.Text(Padded(std::to_string(value), false), valueColumn, 14, 1);
}

void LayOutPlayStatus(const Game& game, StatusLayout& s) {
  const GameState& st = game.state;
  if (!st.Running) {
    s.Text("P a u s e d . . .", 22, 14, 1);
    return;
  }
  LayOutCounter(s, 3, 3, 12, st.health, 5);
  LayOutCounter(s, 132, 11, 11, st.ammo, 13);
  LayOutCounter(s, 4, 19, 14, st.gems, 21);
  LayOutCounter(s, 157, 27, 6, st.torches, 29);
  LayOutCounter(s, 158, 35, 15, st.score, 37);
  for (int k = 1; k <= 7; ++k)
    if (st.Keys[k]) s.Cell(GlyphOf[kKey], 43 + k, static_cast<std::uint8_t>(8 + k), 1);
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

// Paints the status line from the game as it stands, skipping it when the look is the one
// the row already shows.
void PaintStatusLine(Game& game) {
  game.statusLinePending = false;
  // Painting the same look again would change no pixel.
  const StatusLineShown now = ShownNow(game);
  if (!game.screen.statusRowTouched && game.statusShown == now) return;
  StatusLayout layout;
  if (game.state.Mode == kModeTitle) LayOutTitleStatus(game, layout);
  if (game.state.Mode == kModePlaying) LayOutPlayStatus(game, layout);
  PaintStatusRow(game.screen, layout.cells());
  game.screen.statusRowTouched = false;
  game.statusShown = now;
}

bool PlayingAndRunning(const Game& game) {
  return game.state.Mode == kModePlaying && game.state.Running;
}

}  // namespace

void DrawStatusLine(Game& game) {
  if (PlayingAndRunning(game)) DetectDeath(game);
  PaintStatusLine(game);
}

void DrawStatusLineLater(Game& game) {
  if (PlayingAndRunning(game)) DetectDeath(game);
  game.statusLinePending = true;
}

void PaintPendingStatusLine(Game& game) {
  if (game.statusLinePending) PaintStatusLine(game);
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
