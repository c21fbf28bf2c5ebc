// What each kind of creature does when its turn comes.
#pragma once

#include "format/records.h"

namespace tessaly {

struct Game;

// The behaviour works on the record in place; nothing else writes the record meanwhile.
void ElementBehavior(Game& game, int id, Creature& record);
void SeekOrWander(Game& game, int intelligence, Creature& record);

}  // namespace tessaly
