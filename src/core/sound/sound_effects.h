// Sound effects through the module-music library: every sound is an order position of
// the effects module, started through the `ModuleMusic` seam.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace tessaly {

struct Game;

// Sound codes that more than one place plays.
inline constexpr std::uint8_t kSoundSilence = 112;        // "p"
inline constexpr std::uint8_t kSoundEnergizerEnds = 103;  // "g"
inline constexpr std::uint8_t kFirstOrdinaryEffect = 82;  // "R"
inline constexpr std::uint8_t kLastOrdinaryEffect = 111;  // "o"

// Starts the library and loads the effects module; failures leave the game silent.
void StartSound(Game& game);
// Plays the sound when nothing forbids it now.
void PlaySFX(Game& game, std::uint8_t code);
// The warning that the energizer is about to run out; it plays even with the Sound option off.
void PlayEnergizerWarning(Game& game);
// Releases the library at program end.
void StopSound(Game& game);
// Shows the library's last error under the title "Bass error".
void BassError(Game& game, std::string_view place);
std::string BassErrorText(int code);
std::string BassVersionText(Game& game);
// The Sound command of the Options menu (also the B key): switching off silences first.
void ToggleSound(Game& game);

}  // namespace tessaly
