// The one game object: every piece of state of a running game lives here, so any number
// of independent games can exist side by side, and a game's state can be copied into
// another that then plays on as the first would.
#pragma once

#include <array>
#include <cassert>
#include <cstdint>

#include "format/records.h"
#include "pixels/screen.h"
#include "state/game_state.h"
#include "state/platform_seams.h"
#include "state/play_state.h"
#include "state/program_index.h"
#include "state/quiet_seams.h"

namespace tessaly {

// What the status line was last painted from: an unchanged status line is not painted
// again on every tick.
struct StatusLineShown {
  std::int16_t mode = 0;
  bool running = false;
  std::int16_t health = 0;
  std::int16_t ammo = 0;
  std::int16_t gems = 0;
  std::int16_t torches = 0;
  std::int16_t score = 0;
  std::array<bool, 8> keys{};
  std::uint8_t speed = 0;
  HeaderText worldName;
  bool operator==(const StatusLineShown&) const = default;
};

struct Game;

// Runs a few lines of the program of a creature of the current board. The rules call the
// interpreter through it where a program must run at once (touching a scroll reads it),
// since the interpreter is built on the rules.
using ObjectScriptRunner = void (*)(Game& game, int slot);

// The one game object: its state (PlayState, its base: `game.boards` are the state's
// boards) and beside it what is made from that state or belongs to the frontend. Only the state
// decides what the game does next: the rest is made again when a game takes another's
// state (TakeState), or copied along with the picture it belongs to (CopyStateOf).
struct Game : PlayState {
  // Seams left out are quiet ones: every member of `seams` is set from here on.
  Game(Seams given, ObjectScriptRunner runner)
      : seams(CompletedSeams(given, quietSeams)), runObjectScript(runner) {
    assert(runner);
  }
  ~Game() { seams.screen->FramesGone(screen.FrameAll, screen.FrameBlinkOff); }
  Game(const Game&) = delete;
  Game& operator=(const Game&) = delete;

  // Puts `taken` in place of this game's state: from here on the game plays as the one it
  // was taken from, tick for tick and sound for sound. The program index is made again;
  // every tile is drawn again at the board's next redraw and the status line as the next
  // tick ends. What else the screen showed (an open window, the message line) shows
  // again when it is next drawn.
  void TakeState(const PlayState& taken);
  // The state was put in place field by field: what is made from it is made again, as
  // TakeState does.
  void StateReplaced();
  // Takes `other`'s state and what its screen shows with it, so that the next frames are
  // the very ones `other` would show.
  void CopyStateOf(const Game& other);

 private:
  QuietSeams quietSeams;

 public:
  Seams seams;
  const ObjectScriptRunner runObjectScript;

  // Kept through every load and reset: whoever changes a program calls Changed().
  ProgramIndexes programIndex;

  // What the screen shows, drawn from the state.
  Screen screen;
  TileGrid DrawnElement;
  TileGrid DrawnColor;
  StatusLineShown statusShown;
  // The status line is to be painted before the next frame is shown.
  bool statusLinePending = false;
};

}  // namespace tessaly
