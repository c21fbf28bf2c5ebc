#include "play/world_reload.h"

#include "codec/board_decoder.h"
#include "display/board_view.h"
#include "display/status_line.h"
#include "play/game_tick.h"
#include "play/world_reader.h"
#include "state/game.h"

namespace tessaly {
namespace {

// What the player has gathered, which a new build of the world must not take away.
void GiveBack(const GameState& gathered, GameState& st) {
  st.health = gathered.health;
  st.ammo = gathered.ammo;
  st.gems = gathered.gems;
  st.torches = gathered.torches;
  st.score = gathered.score;
  st.Keys = gathered.Keys;
  st.WorldFlags = gathered.WorldFlags;
}

}  // namespace

Status ReloadWorld(Game& game, std::vector<std::uint8_t> bytes, const std::string& name) {
  const GameState before = game.state;
  if (Status loaded = LoadWorld(game, std::move(bytes), name); !loaded) return loaded;
  if (before.Mode != kModePlaying) return {};
  // As the play key starts play: on the start board, paused until the player moves.
  NewGame(game);
  game.state.Running = false;
  game.state.pausedByPlayer = false;
  GiveBack(before, game.state);
  // The title board is shown, never played.
  if (const int board = before.CurrentBoard; board != 1 && BoardExists(game, board)) {
    game.state.PendingBoard = static_cast<std::int16_t>(board);
    ChangeBoard(game);
  }
  DrawStatusLine(game);
  return {};
}

}  // namespace tessaly
