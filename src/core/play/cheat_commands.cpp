#include "play/cheat_commands.h"

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <string>

#include "display/board_view.h"
#include "display/status_line.h"
#include "format/catalogue.h"
#include "sound/sound_effects.h"
#include "state/game.h"

namespace tessaly {

namespace {

constexpr std::uint8_t kSoundCheatDone = 'l';

std::string CommandOf(std::string_view text) {
  text = text.substr(0, text.find('\r'));
  std::string command(text);
  for (char& c : command) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return command;
}

// Counters stop at the largest 16-bit value instead of wrapping to a negative one.
void TopUp(Game& game, std::int16_t& counter, int amount) {
  counter = static_cast<std::int16_t>(std::min(32767, counter + amount));
  DrawStatusLine(game);
}

void Empty(Game& game, int x, int y) {
  const int b = game.state.CurrentBoard;
  game.board(b).ElementGrid(x, y) = kEmpty;
  MarkTile(game, b, x, y);
}

// Empties the four neighbours of the player, never the border; with no player on the
// play area there is nothing to clear.
void Zap(Game& game) {
  if (!IsBoardNumber(game.state.CurrentBoard)) return;
  const Creature& player = game.player();
  const int x = player.Xloc;
  const int y = player.Yloc;
  if (!InPlayArea(x, y)) return;
  if (x > 1) Empty(game, x - 1, y);
  if (x < 60) Empty(game, x + 1, y);
  if (y > 1) Empty(game, x, y - 1);
  if (y < 25) Empty(game, x, y + 1);
}

void GiveKeys(Game& game) {
  // The black key, Keys[0], is not given.
  std::fill(game.state.Keys.begin() + 1, game.state.Keys.end(), true);
  DrawStatusLine(game);
}

}  // namespace

void RunCheat(Game& game, std::string_view text) {
  const std::string command = CommandOf(text);
  GameState& st = game.state;
  if (command == "ZAP") Zap(game);
  if (command == "AMMO") TopUp(game, st.ammo, 5);
  if (command == "GEMS") TopUp(game, st.gems, 5);
  if (command == "TORCHES") TopUp(game, st.torches, 3);
  if (command == "HEALTH") TopUp(game, st.health, 50);
  if (command == "KEYS") GiveKeys(game);
}

void EnterCheat(Game& game, std::string_view text) {
  RunCheat(game, text);
  PlaySFX(game, kSoundCheatDone);
}

}  // namespace tessaly
