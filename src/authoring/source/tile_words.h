// A tile (an element and its colour byte) by name, as a legend and a creature's `under`
// write it: "gem red", "normal yellow on dark blue", "33 0x1f", "white text 65".
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "format/result.h"

namespace tessaly::authoring {

struct Tile {
  std::uint8_t element = 0;
  std::uint8_t colour = 0;
  bool operator==(const Tile&) const = default;
};

// The sixteen colours of a colour byte's nibble as tile words write them, 0 black .. 15 white.
inline constexpr std::array<std::string_view, 16> kColourWords = {
    "black", "dark blue", "dark green", "dark cyan", "dark red", "dark purple",
    "brown", "grey",      "dark grey",  "blue",      "green",    "cyan",
    "red",   "purple",    "yellow",     "white"};

// The name of an element id: the catalogue's word, "yellow text" for the text elements,
// the number for an id without a name.
std::string ElementWord(int id);
// A colour byte by name: "red", "white on dark blue"; empty for 0 (black on black).
std::string ColourWords(std::uint8_t colour);

// The words of a tile. A text element's colour byte is its glyph, left out when it is
// `ownGlyph` (the legend character that stands for it).
std::string TileWords(Tile tile, std::optional<std::uint8_t> ownGlyph = std::nullopt);

// Reads tile words; a text element without a glyph takes `ownGlyph`. Refused, saying why,
// when they name no tile.
Result<Tile> ReadTileWords(std::string_view words, std::optional<std::uint8_t> ownGlyph);

// An element by its word alone ("gem", "yellow text", "36").
[[nodiscard]] std::optional<int> ReadElementWord(std::string_view words);

}  // namespace tessaly::authoring
