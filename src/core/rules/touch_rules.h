// The touch rules of each kind of mover, shared by the files that hold them.
#pragma once

#include <cstdint>

#include "format/records.h"

namespace tessaly {

struct Game;

inline constexpr int kProceed = 0;
inline constexpr int kCancelled = -1;

// Each rule works on the mover's copy; TouchTile stores it back afterwards.
int PlayerTouches(Game& game, int board, Creature& player);
int KeyTouched(Game& game, int board, int x, int y);
int DoorTouched(Game& game, int board, int x, int y);
int PassageTouched(Game& game, int board, int passageSlot);
int BulletTouches(Game& game, int board, int slot, Creature& bullet);

// Counters raised by play stop at the largest 16-bit value instead of wrapping.
inline void RaiseCounter(std::int16_t& counter, int amount) {
  const int raised = counter + amount;
  counter = static_cast<std::int16_t>(raised > 32767 ? 32767 : raised);
}

}  // namespace tessaly
