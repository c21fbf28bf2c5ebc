// The one game object: every piece of state of a running game lives here, so any number
// of independent games can exist side by side.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "display/screen.h"
#include "engine/platform_seams.h"
#include "world/game_state.h"
#include "world/random.h"
#include "world/records.h"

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

struct Game {
  explicit Game(Seams seams) : seams(seams) {}
  ~Game() {
    if (seams.screen) seams.screen->FramesGone(screen.FrameAll, screen.FrameBlinkOff);
  }
  Game(const Game&) = delete;
  Game& operator=(const Game&) = delete;

  Seams seams;

  // The open world file, held whole: boards not yet decoded are decoded from it.
  std::vector<std::uint8_t> worldFile;
  bool worldOpen = false;

  WorldHeader header;
  std::array<Board, kBoardCount> boards{};
  std::array<std::array<Creature, kSlotCount>, kBoardCount> creatures{};
  std::array<CreatureMap, kBoardCount> creatureAt{};
  std::array<std::int32_t, kBoardCount + 1> BoardOffsets{};  // index 1..100, 0 = no board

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

// Games are large; they live on the heap.
std::unique_ptr<Game> MakeGame(Seams seams);

}  // namespace tessaly
