#include "play/command_keys.h"

#include "display/board_view.h"
#include "display/status_line.h"
#include "play/file_commands.h"
#include "sound/sound_effects.h"
#include "state/game.h"
#include "state/keyboard.h"

namespace tessaly {

namespace {

constexpr int kKeyB = 'B';
constexpr int kKeyX = 'X';
constexpr int kKeyW = 'W';
constexpr int kKeyP = 'P';
constexpr int kKeyS = 'S';
constexpr int kKeyQ = 'Q';

void OpenCheatConsole(Game& game) {
  game.seams.events->ShowCheatConsole();
  game.state.GameActive = false;
}

void CountDownDebugReveal(Game& game) {
  KeyboardState& keys = game.keyboard;
  if (keys.DebugRevealCount > 0) {
    --keys.DebugRevealCount;
    return;
  }
  game.options.debugMenuVisible = true;
  game.seams.menu->SetVisible(MenuItem::DebugMenu, true);
}

void StartPlaying(Game& game) {
  NewGame(game);
  // The entry pause: it ends once the player steps away from the entry tile.
  game.state.Running = false;
  game.state.pausedByPlayer = false;
}

void TogglePause(Game& game) {
  GameState& st = game.state;
  st.Running = !st.Running;
  // A pause made by this key stays until the key or an arrow ends it.
  st.pausedByPlayer = !st.Running;
  DrawStatusLine(game);
}

void StepSpeed(Game& game) {
  std::uint8_t& speed = game.loop.Speed;
  ++speed;
  if (speed >= 10) speed = 1;
}

void ReturnToTitle(Game& game) {
  GameState& st = game.state;
  st.health = 100;
  st.Mode = kModeTitle;
  st.GameOver = false;
  // A pause made with the pause key belonged to the game just left.
  st.pausedByPlayer = false;
  // Every board is decoded afresh from the world file when it is next shown or entered.
  for (Board& board : game.boards) board = Board{};
  RedrawBoard(game, 1);
  game.music.MusicString.clear();
  PlaySFX(game, kSoundSilence);
}

}  // namespace

bool HandleCommandKeys(Game& game) {
  GameState& st = game.state;
  if (KeyIsDown(game, kKeyB)) ToggleSound(game);
  if (KeyIsDown(game, kKeyNumpad0)) OpenCheatConsole(game);
  if (KeyIsDown(game, kKeyX)) CountDownDebugReveal(game);
  if (KeyIsDown(game, kKeyW) && st.Mode == kModeTitle) {
    if (LoadWorldCommand(game)) return false;
  }
  const auto modeBefore = st.Mode;
  if (KeyIsDown(game, kKeyP) && st.Mode == kModeTitle) StartPlaying(game);
  if (KeyIsDown(game, kKeyP) && st.Mode == kModePlaying && modeBefore == kModePlaying) {
    TogglePause(game);
  }
  if (KeyIsDown(game, kKeyS) && st.Mode == kModeTitle) StepSpeed(game);
  if (KeyIsDown(game, kKeyQ) || KeyIsDown(game, kKeyEscape)) {
    if (st.Mode != kModePlaying) {
      game.loop.quitRequested = true;
      return false;
    }
    ReturnToTitle(game);
  }
  return true;
}

}  // namespace tessaly
