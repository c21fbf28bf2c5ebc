// The longer behaviours, each in a file of its own.
#pragma once

#include "format/records.h"

namespace tessaly {

struct Game;

void SteerPlayer(Game& game, Creature& player);
void WalkObject(Game& game, Creature& object);
void ActTiger(Game& game, Creature& tiger);
// One step from the new position in direction `code`.
void StepToward(Creature& c, int code);

}  // namespace tessaly
