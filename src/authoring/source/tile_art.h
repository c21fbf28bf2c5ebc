// A board's tiles as character art: 25 rows of 60 characters, each character standing for
// the tile its legend names.
#pragma once

#include <map>
#include <set>
#include <utility>
#include <vector>

#include "format/records.h"
#include "source/source_fields.h"
#include "source/tile_words.h"

namespace tessaly::authoring {

// Where each character of the art stands, x 1..60 and y 1..25.
using ArtPlaces = std::map<char32_t, std::vector<std::pair<int, int>>>;

// What each character of a legend stands for.
struct Legend {
  std::map<char32_t, Tile> tiles;
  // The characters whose entries are wrong: reported once, at the entry.
  std::set<char32_t> broken;
};

// The table's `legend`: a board's, or the one of world.toml that every board shares.
[[nodiscard]] Legend ReadLegend(const Fields& table);

// Fills the board's play area from its `tiles` art and `legend`, then the `shared` legend
// for the characters the board's leaves out; a blank stands for an empty tile unless a
// legend says otherwise, and short or missing rows are blank.
void ReadTileArt(const Fields& board, const Legend* shared, Board& out, ArtPlaces& places);

// Where the character of tile (1, 1) stands in the source; nothing without art.
[[nodiscard]] std::optional<SourcePlace> TileArtStart(const Fields& board);

}  // namespace tessaly::authoring
