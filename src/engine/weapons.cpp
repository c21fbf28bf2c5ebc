// Placeholder until shooting and damage land.
#include "engine/weapons.h"

namespace tessaly {

void Shoot(Game&, int, int, int, int) {}
void PlaceElement(Game&, int, int, int, int, std::uint8_t&, int) {}
void HurtPlayer(Game&) {}

}  // namespace tessaly
