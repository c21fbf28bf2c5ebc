// Showing a board and starting a game.
#include "display/board_view.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cassert>
#include <cstdint>
#include <cstring>
#include <span>

#include "codec/board_decoder.h"
#include "display/status_line.h"
#include "display/tile_look.h"
#include "format/catalogue.h"
#include "pixels/screen.h"
#include "sound/sound_effects.h"
#include "state/game.h"

namespace tessaly {

namespace {

// The part of the play area that an open scroll window covers.
bool UnderScrollWindow(int x, int y) {
  return x >= 6 && x <= 54 && y >= 4 && y <= 22;
}

bool CellUnchanged(const Game& game, int b, int x, int y, std::uint8_t e, std::uint8_t c) {
  return game.DrawnElement(x, y) < 255 && game.state.CurrentBoard == b &&
         game.DrawnColor(x, y) == c && game.DrawnElement(x, y) == e;
}

// Every cell of play row y shows what the board holds and none is marked, so the row has
// nothing to draw. Most rows of most ticks are like this.
bool RowUnchanged(const Game& game, const Board& board, int y) {
  const std::uint8_t* drawn = game.DrawnElement.Row(y) + 1;
  return std::memcmp(board.ElementGrid.Row(y) + 1, drawn, kPlayWidth) == 0 &&
         std::memcmp(board.ColorGrid.Row(y) + 1, game.DrawnColor.Row(y) + 1, kPlayWidth) == 0 &&
         std::memchr(drawn, 255, kPlayWidth) == nullptr;
}

constexpr std::uint64_t kLowBits = 0x7F7F7F7F7F7F7F7Full;
constexpr std::uint64_t kHighBits = 0x8080808080808080ull;

std::uint64_t Word(const std::uint8_t* bytes) {
  std::uint64_t word;
  std::memcpy(&word, bytes, sizeof word);
  return word;
}

// The high bit of each byte of `word` that is not zero.
std::uint64_t NonZeroBytes(std::uint64_t word) {
  return (((word & kLowBits) + kLowBits) | word) & kHighBits;
}

// One bit for each byte's high bit, the first byte in bit 0.
unsigned GatherHighBits(std::uint64_t highBits) {
  unsigned bits = 0;
  for (int i = 0; i < 8; ++i) bits |= static_cast<unsigned>((highBits >> (8 * i + 7)) & 1) << i;
  return bits;
}

// One bit for each column of play row y (bit 0 for x = 1) whose cell is marked or no
// longer shows what the board holds, eight cells at a time: most cells of most ticks stay
// as they are. Reading on past x = 60 stays inside the grids, which have rows below.
std::uint64_t ChangedColumns(const Game& game, const Board& board, int y) {
  const std::uint8_t* element = board.ElementGrid.Row(y) + 1;
  const std::uint8_t* colour = board.ColorGrid.Row(y) + 1;
  const std::uint8_t* drawnElement = game.DrawnElement.Row(y) + 1;
  const std::uint8_t* drawnColour = game.DrawnColor.Row(y) + 1;
  std::uint64_t changed = 0;
  for (int i = 0; i < kPlayWidth; i += 8) {
    const std::uint64_t drawn = Word(drawnElement + i);
    const std::uint64_t differs =
        NonZeroBytes((drawn ^ Word(element + i)) | (Word(drawnColour + i) ^ Word(colour + i)));
    const std::uint64_t marked = ~NonZeroBytes(~drawn) & kHighBits;  // bytes of 255
    changed |= static_cast<std::uint64_t>(GatherHighBits(differs | marked)) << i;
  }
  return changed & ((std::uint64_t{1} << kPlayWidth) - 1);
}

// The cells of one row to paint, on the stack: a redraw runs every tick.
struct RowCells {
  std::array<CellPaint, kPlayWidth> cells;
  std::size_t count = 0;
  void push_back(const CellPaint& cell) {
    assert(count < cells.size());
    cells[count++] = cell;
  }
  std::span<const CellPaint> Painted() const { return {cells.data(), count}; }
};

// Adds tile (x, y) to the row's cells to paint when it changed, and notes what it shows.
void RedrawTile(Game& game, int b, int x, int y, RowCells& row) {
  const Board& board = game.board(b);
  const std::uint8_t e = board.ElementGrid(x, y);
  const std::uint8_t c = board.ColorGrid(x, y);
  if (CellUnchanged(game, b, x, y, e, c)) return;
  // A creature that died this tick still names its tile until the tick cleans it up.
  const int slot = game.CreatureAt(b).Get(x, y);
  if (slot != 0 && game.creature(b, slot).Dead) return;
  if (game.state.ScrollOpen && UnderScrollWindow(x, y)) return;
  game.DrawnElement(x, y) = e;
  game.DrawnColor(x, y) = c;
  const TileLook look = LookOfTile(game, b, x, y, e, c, slot);
  row.push_back(
      {static_cast<std::uint8_t>(x - 1), look.glyph, look.foreground, look.background, look.blink});
}

// The title hides the player. When play starts on the board already shown, or the title
// returns on it, element and colour match the cache, so the player's cell is drawn again.
void RedrawPlayerCell(Game& game, int b) {
  if (b != game.state.CurrentBoard || !IsBoardNumber(b)) return;
  const Creature& player = game.creature(b, 1);
  if (InPlayArea(player.Xloc, player.Yloc)) game.DrawnElement(player.Xloc, player.Yloc) = 255;
}

// The start board, or when the world has no such board the first board after the title,
// or the title itself.
int StartingBoard(const Game& game) {
  const int start = game.header.StartBoard + 1;
  if (BoardExists(game, start)) return start;
  for (int b = 2; b <= kBoardCount; ++b)
    if (BoardExists(game, b)) return b;
  return 1;
}

}  // namespace

void RedrawBoard(Game& game, int b) {
  game.seams.screen->HideTitlePicture();
  if (!BoardExists(game, b)) return;
  if (!game.board(b).Loaded) DecodeBoard(game, b);
  if (game.state.Mode != kModePlaying) RedrawPlayerCell(game, b);
  // Cells are disjoint, so the order is free; row by row keeps the buffers' lines cached.
  const Board& board = game.board(b);
  const bool sameBoard = game.state.CurrentBoard == b;
  RowCells row;
  for (int y = 1; y <= kPlayHeight; ++y) {
    row.count = 0;
    if (sameBoard) {
      if (RowUnchanged(game, board, y)) continue;
      for (std::uint64_t changed = ChangedColumns(game, board, y); changed != 0;
           changed &= changed - 1)
        RedrawTile(game, b, std::countr_zero(changed) + 1, y, row);
    } else {
      for (int x = 1; x <= kPlayWidth; ++x) RedrawTile(game, b, x, y, row);
    }
    if (row.count != 0) DrawRowCells(game.screen, y - 1, row.Painted());
  }
  if (game.state.CurrentBoard != b) game.programIndex.Changed();
  game.state.CurrentBoard = static_cast<std::int16_t>(b);
  DrawStatusLine(game);
  PresentScreen(game, game.loop.BlinkPhase);
}

void MarkTile(Game& game, int b, int x, int y) {
  if (!IsBoardNumber(b) || x < 0 || x >= kGridWidth || y < 0 || y >= kGridHeight) return;
  if (IsMarkable(game.board(b).ElementGrid(x, y))) game.DrawnElement(x, y) = 255;
}

int FirstFreeSlot(Game& game) {
  if (!IsBoardNumber(game.state.CurrentBoard)) return 0;
  for (int s = 1; s <= kSlotCount; ++s)
    if (game.creature(game.state.CurrentBoard, s).Dead) return s;
  return 0;
}

void ClearPlayArea(Game& game) {
  // Pixel rows 0 to 449 are the bytes after the bottom-up status rows.
  constexpr std::size_t kStatusBytes = kCellHeight * kScreenWidth;
  constexpr std::size_t kPlayBytes = std::size_t{kFrameBytes} - kStatusBytes;
  if (game.screen.paintsPixels) {
    std::memset(game.screen.FrameAll.data() + kStatusBytes, 0, kPlayBytes);
    std::memset(game.screen.FrameBlinkOff.data() + kStatusBytes, 0, kPlayBytes);
  }
  for (int x = 1; x <= kPlayWidth; ++x)
    for (int y = 1; y <= kPlayHeight; ++y) game.DrawnElement(x, y) = 255;
  PresentScreen(game, game.loop.BlinkPhase);
}

void PresentScreen(Game& game, bool phase) {
  PaintPendingStatusLine(game);
  game.seams.screen->Present(phase ? game.screen.FrameBlinkOff : game.screen.FrameAll,
                             game.screen.palette);
}

void NewGame(Game& game) {
  GameState& st = game.state;
  st.ScrollOpen = false;
  st.gems = st.ammo = st.score = st.torches = 0;
  st.Keys.fill(false);
  st.Mode = kModePlaying;
  st.health = 100;
  const int start = StartingBoard(game);
  RedrawPlayerCell(game, start);
  RedrawBoard(game, start);
  game.music.MusicString.clear();
  PlaySFX(game, kSoundSilence);
}

}  // namespace tessaly
