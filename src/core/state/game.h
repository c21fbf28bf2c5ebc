// The one game object: every piece of state of a running game lives here, so any number
// of independent games can exist side by side.
#pragma once

#include <array>
#include <cassert>
#include <cstdint>
#include <memory>
#include <vector>

#include "format/records.h"
#include "pixels/screen.h"
#include "state/game_state.h"
#include "state/platform_seams.h"
#include "state/program_index.h"
#include "state/quiet_seams.h"
#include "state/random.h"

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

struct Game {
  // Seams left out are quiet ones: every member of `seams` is set from here on.
  Game(Seams given, ObjectScriptRunner runner)
      : seams(CompletedSeams(given, quietSeams)), runObjectScript(runner) {
    assert(runner);
  }
  ~Game() { seams.screen->FramesGone(screen.FrameAll, screen.FrameBlinkOff); }
  Game(const Game&) = delete;
  Game& operator=(const Game&) = delete;

 private:
  QuietSeams quietSeams;

 public:
  Seams seams;
  const ObjectScriptRunner runObjectScript;

  // The open world file, held whole: boards not yet decoded are decoded from it.
  std::vector<std::uint8_t> worldFile;
  bool worldOpen = false;

  WorldHeader header;
  std::array<Board, kBoardCount> boards{};
  std::array<std::array<Creature, kSlotCount>, kBoardCount> creatures{};
  std::array<CreatureMap, kBoardCount> creatureAt{};
  std::array<std::int32_t, kBoardCount + 1> BoardOffsets{};  // index 1..100, 0 = no board
  // Kept through every load and reset: whoever changes a program calls Changed().
  ProgramIndexes programIndex;

  GameState state;
  Screen screen;
  TileGrid DrawnElement;
  TileGrid DrawnColor;
  LoopState loop;
  KeyboardState keyboard;
  ScrollState scroll;
  SoundState sound;
  MusicState music;
  Options options;
  ScriptState script;
  Random random;
  StatusLineShown statusShown;
  // The status line is to be painted before the next frame is shown.
  bool statusLinePending = false;

  Board& board(int b) {
    assert(IsBoardNumber(b));
    return boards[b - 1];
  }
  Creature& creature(int b, int s) {
    assert(IsBoardNumber(b) && IsSlotNumber(s));
    return creatures[b - 1][s - 1];
  }
  CreatureMap& CreatureAt(int b) {
    assert(IsBoardNumber(b));
    return creatureAt[b - 1];
  }
  Board& current() { return board(state.CurrentBoard); }
  Creature& player() { return creature(state.CurrentBoard, 1); }
};

}  // namespace tessaly
