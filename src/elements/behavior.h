// What each kind of creature does when its turn comes.
#pragma once

#include "world/records.h"

namespace tessaly {

struct Game;

Creature ElementBehavior(Game& game, int id, Creature record);
Creature SeekOrWander(Game& game, int intelligence, Creature record);

}  // namespace tessaly
