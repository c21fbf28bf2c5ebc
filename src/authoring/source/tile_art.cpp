/*
 * Reads a board's legend and its character art into the element and colour grids. ReadTileArt
 * first fills the play area with the blank tile, then splits the art at line feeds and hands each
 * row to ReadRow, which looks up its characters and records their positions. Problems are added to
 * the board's list with a source position, so the line and column are carried along with x and y.
 */
#include "source/tile_art.h"

#include "source/problem_codes.h"
#include "source/text_codec.h"
#include "source/tile_words.h"

namespace tessaly::authoring {
namespace {

// The text must be exactly one code point, so a letter followed by a separate combining mark is
// refused. A line feed is refused because it separates the rows of the art.
std::optional<char32_t> SingleCharacter(std::string_view text) {
  const auto read = NextCharacter(text);
  if (!read || read->size != text.size() || read->codePoint == '\n') return std::nullopt;
  return read->codePoint;
}

}  // namespace

Legend ReadLegend(const Fields& board) {
  Legend legend;
  const toml::node* node = board.Node("legend");
  if (!node) return legend;
  const toml::table* table = node->as_table();
  if (!table) {
    board.Error(*node, codes::kBadValue, "legend needs a table of characters and tiles");
    return legend;
  }
  for (const auto& [key, value] : *table) {
    const auto character = SingleCharacter(key.str());
    const auto words = value.value_exact<std::string>();
    if (!character) {
      board.Error(value, codes::kLegendKey,
                  "a legend key is one character, not \"" + std::string(key.str()) + "\"");
      continue;
    }
    // A character whose entry is wrong is still in the legend: the art and the creatures
    // that use it say nothing more about it.
    legend.broken.insert(*character);
    if (!words) {
      board.Error(value, codes::kBadValue,
                  "a legend entry needs a tile in quotes, such as \"gem red\"");
      continue;
    }
    // The key's own byte is passed along, so that an entry such as "red text" takes its glyph from
    // the character it is written under.
    if (const auto tile = ReadTileWords(*words, ByteOfCharacter(*character))) {
      // The mark set above is taken back only on success, so a character is either in tiles or in
      // broken, not in both.
      legend.broken.erase(*character);
      legend.tiles[*character] = *tile;
    } else {
      board.Error(value, codes::kUnknownTile,
                  "legend \"" + std::string(key.str()) + "\": " + tile.reason());
    }
  }
  return legend;
}

namespace {

// The board's own entries, then the shared ones it leaves, then a blank for an empty tile.
struct BoardLegend {
  // Both are borrowed and must outlive this object; `shared` may be null.
  const Legend& own;
  const Legend* shared;
  // Nothing for a character no legend has; a broken entry gives the empty tile.
  std::optional<Tile> Find(char32_t c) const {
    for (const Legend* legend : {&own, shared}) {
      if (!legend) continue;
      // A broken entry ends the search, so a wrong entry of the board hides a good shared one
      // instead of quietly using it.
      if (legend->broken.count(c)) return Tile{};
      if (const auto found = legend->tiles.find(c); found != legend->tiles.end())
        return found->second;
    }
    // Comes after both legends so that either can give the blank another tile.
    if (c == U' ') return Tile{};
    return std::nullopt;
  }
};

// `start` is where the row's first character stands.
void ReadRow(const Fields& board, std::string_view row, int y, SourcePlace start,
             const BoardLegend& legend, Board& out, ArtPlaces& places) {
  SourcePlace place = start;
  int x = 0;
  std::vector<char32_t> unknown;
  while (!row.empty()) {
    const auto read = NextCharacter(row);
    if (!read) {
      board.problems().Add(place, codes::kNotUtf8, "the row is not UTF-8 text");
      return;
    }
    row.remove_prefix(read->size);
    // Counts characters, not bytes: in a row starting at column 4 the third character has x still
    // at 2 and stands at column 6.
    place.column = start.column + x;
    // The 61st character is reported and ends the row; the 60 tiles before it stay as read.
    if (++x > kPlayWidth) {
      board.problems().Add(place, codes::kRowTooLong,
                           "a row of the tiles holds at most 60 characters");
      return;
    }
    const auto tile = legend.Find(read->codePoint);
    if (!tile) {
      // The list belongs to one row, so an unknown character is reported once in each row that
      // uses it.
      if (std::find(unknown.begin(), unknown.end(), read->codePoint) == unknown.end()) {
        board.problems().Add(place, codes::kNotInLegend,
                             "the character \"" + Utf8(read->codePoint) +
                                 "\" at x = " + std::to_string(x) + " is not in the legend");
        unknown.push_back(read->codePoint);
      }
      // A creature placed on it is placed: the one mistake is the legend's.
      places[read->codePoint].emplace_back(x, y);
      continue;
    }
    out.ElementGrid(x, y) = tile->element;
    out.ColorGrid(x, y) = tile->colour;
    places[read->codePoint].emplace_back(x, y);
  }
}

}  // namespace

std::optional<SourcePlace> TileArtStart(const Fields& board) {
  const toml::node* node = board.Node("tiles");
  if (!node || !node->is_string()) return std::nullopt;
  const SourcePlace opening = board.PlaceOf(*node);
  const int first = FirstTextLine(*node, board.document());
  // TOML drops a line break right after the opening quotes of a multi-line text, so the art then
  // starts at column 1 of the next line.
  if (first > opening.line) return SourcePlace{opening.file, first, 1};
  // The art starts right after its opening quotes: three of a multi-line text, else one.
  const std::string_view row = board.document().Line(opening.line);
  // Columns count from 1 and the text from 0. With tiles = """ the quotes open at column 9 and the
  // art starts at column 12; with a single quote mark it starts at 10.
  const auto at = static_cast<std::size_t>(std::max(opening.column - 1, 0));
  const bool multiLine = row.substr(at, 3) == "'''" || row.substr(at, 3) == "\"\"\"";
  return SourcePlace{opening.file, first, opening.column + (multiLine ? 3 : 1)};
}

void ReadTileArt(const Fields& board, const Legend* shared, Board& out, ArtPlaces& places) {
  const Legend own = ReadLegend(board);
  const BoardLegend legend{own, shared};
  // A blank always finds a tile, because Find falls back to the empty one, so the result can be
  // used unchecked.
  const Tile blank = *legend.Find(U' ');
  for (int y = 1; y <= kPlayHeight; ++y)
    for (int x = 1; x <= kPlayWidth; ++x) {
      out.ElementGrid(x, y) = blank.element;
      out.ColorGrid(x, y) = blank.colour;
    }
  const toml::node* node = board.Node("tiles");
  if (!node) return;
  const auto art = node->value_exact<std::string>();
  if (!art) {
    board.Error(*node, codes::kBadValue, "tiles needs the rows of the board in quotes");
    return;
  }
  // The value was just read as a string, the case in which TileArtStart has a place to give.
  const SourcePlace first = *TileArtStart(board);
  std::string_view rest(*art);
  for (int y = 1; !rest.empty(); ++y) {
    // The last row may have no line feed; find then gives npos, which is cut to the rest of the
    // text.
    const std::size_t end = std::min(rest.find('\n'), rest.size());
    // Only the first row can start in the middle of a source line.
    const SourcePlace row{first.file, first.line + y - 1, y == 1 ? first.column : 1};
    // Row 26 is reported once and reading stops, with the first 25 rows kept.
    if (y > kPlayHeight) {
      board.problems().Add(row, codes::kTooManyRows, "the tiles hold at most 25 rows");
      return;
    }
    ReadRow(board, rest.substr(0, end), y, row, legend, out, places);
    // Skips the line feed too, but not past the end. A line feed that closes the art therefore
    // adds no further row.
    rest.remove_prefix(std::min(end + 1, rest.size()));
  }
}

}  // namespace tessaly::authoring
