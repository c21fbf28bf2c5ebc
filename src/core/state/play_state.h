// Everything that decides a running game's future, as one value: a game that takes a copy
// of it (Game::TakeState) plays on exactly as the game it came from, tick for tick and
// sound for sound. What is made from it (the program index, what the screen shows) lives
// beside it in the game object.
#pragma once

#include <array>
#include <cassert>
#include <cstdint>

#include "format/records.h"
#include "state/game_state.h"
#include "state/random.h"
#include "state/world_bytes.h"

namespace tessaly {

// Everything but the boards and their creatures: a few kilobytes, where the boards are
// megabytes (the rewind history keeps the boards apart, shared while they do not change).
struct PlayStateBesideBoards {
  // The open world file, shared by every copy of the state.
  WorldBytes worldFile;
  bool worldOpen = false;

  WorldHeader header;
  std::array<std::int32_t, kBoardCount + 1> BoardOffsets{};  // index 1..100, 0 = no board

  GameState state;
  LoopState loop;
  KeyboardState keyboard;
  ScrollState scroll;
  SoundState sound;
  MusicState music;
  Options options;
  ScriptState script;
  Random random;

  bool operator==(const PlayStateBesideBoards&) const = default;
};

struct PlayState : PlayStateBesideBoards {
  std::array<Board, kBoardCount> boards{};
  std::array<std::array<Creature, kSlotCount>, kBoardCount> creatures{};
  std::array<CreatureMap, kBoardCount> creatureAt{};

  bool operator==(const PlayState&) const = default;

  Board& board(int b) {
    assert(IsBoardNumber(b));
    return boards[b - 1];
  }
  const Board& board(int b) const {
    assert(IsBoardNumber(b));
    return boards[b - 1];
  }
  Creature& creature(int b, int s) {
    assert(IsBoardNumber(b) && IsSlotNumber(s));
    return creatures[b - 1][s - 1];
  }
  const Creature& creature(int b, int s) const {
    assert(IsBoardNumber(b) && IsSlotNumber(s));
    return creatures[b - 1][s - 1];
  }
  CreatureMap& CreatureAt(int b) {
    assert(IsBoardNumber(b));
    return creatureAt[b - 1];
  }
  const CreatureMap& CreatureAt(int b) const {
    assert(IsBoardNumber(b));
    return creatureAt[b - 1];
  }
  Board& current() { return board(state.CurrentBoard); }
  const Board& current() const { return board(state.CurrentBoard); }
  Creature& player() { return creature(state.CurrentBoard, 1); }
  const Creature& player() const { return creature(state.CurrentBoard, 1); }
};

}  // namespace tessaly
