// Placeholder until the board drawing lands: keeps the board bookkeeping correct.
#include "world/board_view.h"

#include "world/catalogue.h"
#include "world/game.h"
#include "world/world_reader.h"

namespace tessaly {

void RedrawBoard(Game& game, int b) {
  if (!IsBoardNumber(b) || game.BoardOffsets[b] == 0) return;
  if (!game.board(b).Loaded) DecodeBoard(game, b);
  game.state.CurrentBoard = static_cast<std::int16_t>(b);
}

void MarkTile(Game& game, int b, int x, int y) {
  if (!IsBoardNumber(b)) return;
  if (IsMarkable(game.board(b).ElementGrid(x, y))) game.DrawnElement(x, y) = 255;
}

int FirstFreeSlot(Game& game) {
  for (int s = 1; s <= kSlotCount; ++s)
    if (game.creature(game.state.CurrentBoard, s).Dead) return s;
  return 0;
}

void ClearPlayArea(Game& game) { game.DrawnElement.Fill(255); }

void NewGame(Game& game) {
  GameState& st = game.state;
  st.ScrollOpen = false;
  st.gems = st.ammo = st.score = st.torches = 0;
  st.Keys.fill(false);
  st.Mode = kModePlaying;
  st.health = 100;
  RedrawBoard(game, game.header.StartBoard + 1);
}

}  // namespace tessaly
