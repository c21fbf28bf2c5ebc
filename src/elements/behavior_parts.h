// The longer behaviours, each in a file of its own.
#pragma once

#include "world/records.h"

namespace tessaly {

struct Game;

Creature SteerPlayer(Game& game, Creature player);
Creature WalkObject(Game& game, Creature object);
Creature ActTiger(Game& game, Creature tiger);
// One step from the new position in direction `code`.
void StepToward(Creature& c, int code);

}  // namespace tessaly
