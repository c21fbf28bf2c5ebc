// A board's tiles as character art: 25 rows of 60 characters, each character standing for
// the tile its legend names.
#pragma once

#include <map>
#include <utility>
#include <vector>

#include "format/records.h"
#include "source/source_fields.h"

namespace tessaly::authoring {

// Where each character of the art stands, x 1..60 and y 1..25.
using ArtPlaces = std::map<char32_t, std::vector<std::pair<int, int>>>;

// Fills the board's play area from its `tiles` art and `legend`; a blank stands for an
// empty tile unless the legend says otherwise, and short or missing rows are blank.
void ReadTileArt(const Fields& board, Board& out, ArtPlaces& places);

// Where the character of tile (1, 1) stands in the source; nothing without art.
[[nodiscard]] std::optional<SourcePlace> TileArtStart(const Fields& board);

}  // namespace tessaly::authoring
