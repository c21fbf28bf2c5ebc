// Boards and creatures set up in memory, so engine tests need no world file.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <memory>

#include "headless/headless.h"
#include "state/game.h"

namespace tessaly::testing {

// Board b as if decoded: loaded, with an offset, its ring of line tiles, no creatures.
Board& LoadBlankBoard(Game& game, int b);
// Puts a live creature of element id on tile (x, y) of board b in the given slot.
Creature& PutCreature(Game& game, int b, int slot, int id, int x, int y, int cycle = 1);
// Fills tile (x, y) of board b.
void PutTile(Game& game, int b, int x, int y, int element, std::uint8_t colour);

// One game tick with exactly these keys down.
void TickWith(Game& game, std::initializer_list<int> keys);

// A game on a headless platform, started up, with board 1 loaded and current, the player
// in slot 1 at (30, 12) and the loop entered; `Play` switches to a running game.
struct TestGame {
  TestGame();
  void Play();
  Creature& player() { return game->creature(game->state.CurrentBoard, 1); }
  // The order positions started since the start, codes only.
  std::vector<int> Sounds() const;

  HeadlessPlatform platform;
  std::unique_ptr<Game> game;
};

}  // namespace tessaly::testing
