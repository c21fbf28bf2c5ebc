// Placeholder until movement lands.
#include "engine/movement.h"

namespace tessaly {

void MoveCreature(Game&, int) {}

}  // namespace tessaly
