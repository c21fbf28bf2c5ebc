/*
 * Turns colour bytes into words, and translates between key colours and the bytes that keys and
 * doors are drawn in. The element decides which half of the byte carries the key colour.
 */
#include "editing/colour_names.h"

#include <array>
#include <cassert>

#include "format/catalogue.h"

namespace tessaly::editing {

namespace {

constexpr std::array<const char*, 16> kNames = {
    "black",     "blue",          "green",     "cyan",       "red",         "magenta",
    "brown",     "light grey",    "dark grey", "light blue", "light green", "light cyan",
    "light red", "light magenta", "yellow",    "white"};

}  // namespace

std::string ColourName(std::uint8_t colour) {
  // 0x9F gives "white on blue, blinking": the low half is 15, the next three bits are 1 and the
  // top bit is set.
  std::string name = std::string(kNames[colour & 0x0F]) + " on " + kNames[(colour >> 4) & 7];
  if (colour & 0x80) name += ", blinking";
  return name;
}

std::string ColourWord(int index) {
  assert(index >= 0 && index < 16);
  return kNames[static_cast<std::size_t>(index)];
}

std::string KeyColourName(int key) {
  assert(key >= 1 && key <= kKeyColours);
  return std::string(ColorName(key));
}

bool HasKeyColour(std::uint8_t element) {
  return element == kKey || element == kDoor;
}

std::uint8_t KeyColourByte(std::uint8_t element, int key) {
  assert(HasKeyColour(element) && key >= 1 && key <= kKeyColours);
  // For key colour 2 a door gets 0x2F and a key gets 10.
  const int value = element == kDoor ? (key << 4) | 0x0F : key + 8;
  return static_cast<std::uint8_t>(value);
}

int KeyColourOf(std::uint8_t element, std::uint8_t colour) {
  const int nibble = element == kDoor ? (colour >> 4) & 0x0F : colour & 0x0F;
  // Bright and plain shades count as one key colour: 10 and 2 both give 2.
  return nibble > 7 ? nibble - 8 : nibble;
}

}  // namespace tessaly::editing
