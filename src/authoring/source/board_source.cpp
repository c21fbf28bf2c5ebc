/*
 * Turns the TOML table of one board into that board's record in the game. The steps of ReadBoard
 * build on one another: the plain fields come first, then the tile art, then the texts over it,
 * then the border, then the creatures, and the entry tile last. The art hands its `places` on to
 * the creatures, and the finished tile grid and creature slots serve the steps after them.
 * Problems go to the shared `problems` list instead of stopping the work, so one pass can report
 * several.
 */
#include "source/board_source.h"

#include <limits>

#include "format/catalogue.h"
#include "source/board_texts.h"
#include "source/creature_source.h"
#include "source/problem_codes.h"
#include "source/tile_art.h"

namespace tessaly::authoring {
namespace {

constexpr std::size_t kBoardNameKept = 33;
constexpr std::size_t kMessageKept = 42;

const std::vector<std::string_view> kBoardKeys = {
    "name",         "name_length",  "dark",       "exits", "message", "message_length", "entry",
    "spare_byte_1", "spare_byte_2", "spare_word", "tiles", "legend",  "creature",       "text"};
// The order must match that of `targets` in ReadExits, which pairs the two by index: "east" is at
// 3, and so is ExitEast.
const std::vector<std::string_view> kExitKeys = {"north", "south", "west", "east"};

// Exits hold board numbers as the game counts them; 1, the title board, means none.
void ReadExits(const Fields& fields, Board& board) {
  // Set before any return, so a missing or malformed table, or a single bad exit, leaves "none"
  // behind.
  board.ExitNorth = board.ExitSouth = board.ExitWest = board.ExitEast = 1;
  const toml::node* node = fields.Node("exits");
  if (!node) return;
  const toml::table* table = node->as_table();
  if (!table) {
    fields.Error(*node, codes::kBadValue, "exits needs a table such as { north = 2, east = 3 }");
    return;
  }
  const Fields exits(*table, fields.document(), fields.problems(), kExitKeys);
  std::int16_t* targets[] = {&board.ExitNorth, &board.ExitSouth, &board.ExitWest, &board.ExitEast};
  for (std::size_t k = 0; k < kExitKeys.size(); ++k) {
    const toml::node* exit = exits.Node(kExitKeys[k]);
    if (!exit) continue;
    // Tested apart from the range check below, so that 1 gets a message saying why it is refused
    // and what to do instead.
    if (exit->value_exact<std::int64_t>() == 1) {
      exits.Error(*exit, codes::kExitToTitle,
                  "an exit cannot lead to board 1, the title board: leave the exit out");
      continue;
    }
    if (const auto target = NumberValue(*exit, 2, 256, exits, kExitKeys[k]))
      *targets[k] = static_cast<std::int16_t>(*target);
  }
}

// A text field and its length byte, which is the text's length unless given.
void ReadNamedText(const Fields& fields, std::string_view key, std::string_view what,
                   std::size_t most, std::string& text, std::uint8_t& length) {
  text = fields.Text(key, most, what).value_or("");
  const std::string lengthKey = std::string(key) + "_length";
  // The length can differ from the text on purpose: a name "Cave" stores 4, but with name_length =
  // 9 it stores 9 and the text stays "Cave". Both limits on the text fit a byte, so the default
  // does too.
  length = static_cast<std::uint8_t>(
      fields.Number(lengthKey, 0, 255).value_or(static_cast<long>(text.size())));
}

void ReadBoardInformation(const Fields& fields, Board& board) {
  ReadNamedText(fields, "name", "the board's name", kBoardNameKept, board.BoardName,
                board.BoardNameLength);
  ReadNamedText(fields, "message", "the board's message", kMessageKept, board.Message,
                board.MessageLength);
  board.Dark = fields.Flag("dark").value_or(false);
  ReadExits(fields, board);
  board.SpareByte1 = static_cast<std::uint8_t>(fields.Number("spare_byte_1", 0, 255).value_or(0));
  board.SpareByte2 = static_cast<std::uint8_t>(fields.Number("spare_byte_2", 0, 255).value_or(0));
  board.SpareWord =
      static_cast<std::int16_t>(fields
                                    .Number("spare_word", std::numeric_limits<std::int16_t>::min(),
                                            std::numeric_limits<std::int16_t>::max())
                                    .value_or(0));
}

// The re-entry tile: where the first creature, the player, stands unless given.
void ReadEntry(const Fields& fields, int b, Game& game) {
  // Runs after ReadCreatures, which sets CreatureCount and fills slot 1. With the first creature
  // at (30, 12) and no `entry`, the entry tile is (30, 12); on a board without creatures it is (0,
  // 0). A given pair may hold any byte values, even outside the play area.
  Board& board = game.board(b);
  const Creature& first = game.creature(b, 1);
  const bool anyone = board.CreatureCount > 0;
  const auto entry =
      fields.Pair("entry", 0, 255)
          .value_or(std::pair<long, long>(anyone ? first.Xloc : 0, anyone ? first.Yloc : 0));
  board.EnterX = static_cast<std::uint8_t>(entry.first);
  board.EnterY = static_cast<std::uint8_t>(entry.second);
}

// Puts the line element on each grid cell outside the play area, the part a source does not write.
// Only the element is set here, not the colour.
void LayRing(Board& board) {
  for (int y = 0; y < kGridHeight; ++y)
    for (int x = 0; x < kGridWidth; ++x)
      if (!InPlayArea(x, y)) board.ElementGrid(x, y) = kLine;
}

}  // namespace

void ReadBoard(const toml::table& table, const SourceDocument& document, int b,
               const SourceContext& context, Game& game, SourceMap& map, Problems& problems) {
  const Fields fields(table, document, problems, kBoardKeys);
  map.SetBoard(b, fields.Place());
  Board& board = game.board(b);
  // Starts from a fresh record, so nothing that stood in this slot before survives where the
  // source is silent.
  board = Board{};
  ReadBoardInformation(fields, board);
  ArtPlaces places;
  // Must come before the texts, which overwrite the tiles they cover, and before the creatures,
  // whose `at` may name a character by its place in the art.
  ReadTileArt(fields, context.legend, board, places);
  ReadBoardTexts(fields, board);
  if (const auto art = TileArtStart(fields)) map.SetArt(b, *art);
  NoteKeys(fields, b, 0, {"exits"}, map);
  LayRing(board);
  board.Loaded = true;
  // Needs the finished tiles: a creature that names no element takes it from the grid, so a text
  // drawn later would change the answer.
  ReadCreatures(fields, b, context, game, places, map);
  ReadEntry(fields, b, game);
}

}  // namespace tessaly::authoring
