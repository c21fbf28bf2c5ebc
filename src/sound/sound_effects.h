// Sound effects through the module-music library.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace tessaly {

struct Game;

// Starts the library and loads the effects module.
void StartSound(Game& game);
void PlaySFX(Game& game, std::uint8_t code);
void BassError(Game& game, std::string_view place);
std::string BassErrorText(int code);
std::string BassVersionText(Game& game);

}  // namespace tessaly
