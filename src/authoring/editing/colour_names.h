// Colours by name: the sixteen of a tile's colour byte, and the seven of keys and doors.
#pragma once

#include <cstdint>
#include <string>

namespace tessaly::editing {

// "light cyan on blue", "white on red, blinking": foreground in the low four bits, the
// background in the next three, blinking in the top one.
std::string ColourName(std::uint8_t colour);
// The name of one of the sixteen, 0 black .. 15 white.
std::string ColourWord(int index);

// Keys and doors come in seven colours, 1 blue .. 7 white, as the game names them; a key's
// is its foreground, a door's its background.
inline constexpr int kKeyColours = 7;
std::string KeyColourName(int key);
bool HasKeyColour(std::uint8_t element);
// The colour byte a key or a door of key colour `key` is drawn in: a key bright on black,
// a door white on the key's colour.
std::uint8_t KeyColourByte(std::uint8_t element, int key);
// The key colour (1..7) of a key or door drawn in `colour`, 0 for black (which no key
// of the seven opens).
int KeyColourOf(std::uint8_t element, std::uint8_t colour);

}  // namespace tessaly::editing
