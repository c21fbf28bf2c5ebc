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
struct Gathered {
  std::int16_t health, ammo, gems, torches, score;
  std::array<bool, 8> keys;
  std::array<std::string, 10> flags;
};

Gathered GatheredOf(const GameState& st) {
  return {st.health, st.ammo, st.gems, st.torches, st.score, st.Keys, st.WorldFlags};
}

void GiveBack(const Gathered& g, GameState& st) {
  st.health = g.health;
  st.ammo = g.ammo;
  st.gems = g.gems;
  st.torches = g.torches;
  st.score = g.score;
  st.Keys = g.keys;
  st.WorldFlags = g.flags;
}

}  // namespace

Status ReloadWorld(Game& game, std::vector<std::uint8_t> bytes, const std::string& name) {
  const bool playing = game.state.Mode == kModePlaying;
  const int board = game.state.CurrentBoard;
  const Gathered gathered = GatheredOf(game.state);
  if (Status loaded = LoadWorld(game, std::move(bytes), name); !loaded) return loaded;
  if (!playing) return {};
  // As the play key starts play: on the start board, paused until the player moves.
  NewGame(game);
  game.state.Running = false;
  game.state.pausedByPlayer = false;
  GiveBack(gathered, game.state);
  // The title board is shown, never played.
  if (board != 1 && BoardExists(game, board)) {
    game.state.PendingBoard = static_cast<std::int16_t>(board);
    ChangeBoard(game);
  }
  DrawStatusLine(game);
  return {};
}

}  // namespace tessaly
