// Shooting, placing elements and damage to the player.
#pragma once

#include <cstdint>

namespace tessaly {

struct Game;

// shooter 0 is the player, any other value a creature.
void Shoot(Game& game, int x, int y, int direction, int shooter);
// colour is in/out: when 0 on entry it receives the colour used.
void PlaceElement(Game& game, int element, int x, int y, int direction, std::uint8_t& colour,
                  int parameter);
void HurtPlayer(Game& game);

}  // namespace tessaly
