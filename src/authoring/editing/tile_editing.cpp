/*
 * Writes tiles together with the creature records that belong to them. Plot, Fill and Clear check
 * the starting tile, open a DocumentChange and hand each tile to PutTile; Plot and Fill then check
 * the finished board's limits once. PutTile looks up the old creature with SlotAt, removes it,
 * builds the new record through Placed and TakeUnder, and writes the grids last. A StepGroup
 * brackets such calls in the document's history.
 */
#include "editing/tile_editing.h"

#include <vector>

#include "editing/board_creatures.h"
#include "editing/element_defaults.h"
#include "editing/tile_plotting.h"
#include "format/catalogue.h"

namespace tessaly::editing {
namespace {

// Valid numbers are 0 to kSegment and the text elements; PutTile refuses others before it writes
// anything.
bool IsElement(int element) {
  return (element >= 0 && element <= kSegment) || IsTextElement(element);
}

// A creature placed on a floor (empty or fake) keeps it beneath; anything else it covers
// goes.
void TakeUnder(const Board& board, int x, int y, Creature& c) {
  const std::uint8_t under = board.ElementGrid(x, y);
  const bool floor = under == kEmpty || under == kFake;
  c.UnderID = floor ? under : std::uint8_t{kEmpty};
  c.UnderColor = floor ? board.ColorGrid(x, y) : std::uint8_t{0};
}

// The creature as the decoder would make it from its record on that tile.
Creature Placed(Creature c, std::uint8_t element, int x, int y) {
  c.ID = element;
  c.Xloc = c.NewXloc = static_cast<std::uint8_t>(x);
  c.Yloc = c.NewYloc = static_cast<std::uint8_t>(y);
  c.Harmful = IsHarmfulOnDecode(element);
  c.Walkdirection = element == kBullet ? DirectionOfStep(c.Xstep, c.Ystep) : std::uint8_t{kIdle};
  // Length follows the Code carried in, and the program starts over from its first instruction,
  // whatever state the copied creature was in.
  c.Length = static_cast<std::int16_t>(c.Code.size());
  c.Pointer = c.Currentinst = 0;
  c.Name.clear();
  c.Color = 0;
  c.ThenPending = false;
  return c;
}

const std::string kPlayerStaysHere = "the player stands here: move the player first";

}  // namespace

// Outside the board this gives a default TileContent, so element 0 and no creature. The creature
// is a copy: changing it leaves the document alone.
TileContent TileAt(const WorldDocument& document, int board, int x, int y) {
  if (!document.IsBoard(board) || !InPlayArea(x, y)) return {};
  const Game& game = document.game();
  const Board& b = game.boards[board - 1];
  TileContent content{b.ElementGrid(x, y), b.ColorGrid(x, y), std::nullopt};
  if (const int slot = SlotAt(document, board, x, y))
    content.creature = game.creatures[board - 1][slot - 1];
  return content;
}

int SlotAt(const WorldDocument& document, int board, int x, int y) {
  if (!document.IsBoard(board) || !InPlayArea(x, y)) return 0;
  // The player stands on top of what it arrived by (a passage): the tile is the player's.
  const Creature& player = document.game().creatures[board - 1][0];
  // Slot 1 is index 0 here. A Dead record there means the board has no player yet, so its position
  // must not count.
  if (!player.Dead && player.Xloc == x && player.Yloc == y) return 1;
  return document.game().creatureAt[board - 1].Get(x, y);
}

Status PutTile(DocumentChange& change, int b, int x, int y, const TileContent& content) {
  Game& game = change.game;
  if (!IsElement(content.element))
    return change.Refuse("there is no element " + std::to_string(content.element));
  change.Keep(b);
  // The player is moved, not added, so a creature in `content` is ignored. Returning before the
  // check of the player's own tile lets a plot there change its colour.
  if (content.element == kPlayer) {
    PlacePlayer(game, b, x, y);
    game.board(b).ColorGrid(x, y) = content.color;
    return {};
  }
  const int there = SlotAt(change.document, b, x, y);
  if (there == 1) return change.Refuse(kPlayerStaysHere);
  if (NeedsCreature(content.element) && game.creature(b, 1).Dead)
    return change.Refuse("this board has no player yet: place the player first");
  // Removing first frees the slot: with all 255 taken, one creature can still replace another.
  if (there > 1) RemoveCreature(game, b, there);
  Board& board = game.board(b);
  if (NeedsCreature(content.element)) {
    // The given creature is used when its ID matches the element; a mismatched or absent one gives
    // way to the element's defaults.
    Creature c = Placed(content.creature && content.creature->ID == content.element
                            ? *content.creature
                            : DefaultCreature(content.element, x, y),
                        content.element, x, y);
    // Must read the tile before the grids below are overwritten, or the creature would find its
    // own element beneath it.
    TakeUnder(board, x, y, c);
    if (AddCreature(game, b, c) == 0)
      return change.Refuse("a board holds at most " + std::to_string(kSlotCount) + " creatures");
  }
  board.ElementGrid(x, y) = content.element;
  board.ColorGrid(x, y) = content.color;
  return {};
}

Status EmptyTile(DocumentChange& change, int b, int x, int y) {
  return PutTile(change, b, x, y, TileContent{kEmpty, DefaultColor(kEmpty), std::nullopt});
}

Status Plot(WorldDocument& document, int board, int x, int y, const TileContent& content) {
  if (Status checked = CheckTile(document, board, x, y); !checked) return checked;
  DocumentChange change(document, "Plot");
  if (Status done = PutTile(change, board, x, y, content); !done) return done;
  return change.CheckLimits(board);
}

Status Fill(WorldDocument& document, int board, int x, int y, const TileContent& content) {
  if (Status checked = CheckTile(document, board, x, y); !checked) return checked;
  const Board& b = document.game().board(board);
  const std::uint8_t element = b.ElementGrid(x, y);
  const std::uint8_t colour = b.ColorGrid(x, y);
  if (element == kPlayer) return Failure{kPlayerStaysHere};
  // PutTile moves the one player each time, so a fill would drag it from tile to tile.
  if (content.element == kPlayer) return Failure{"a board has one player: place it with a plot"};
  // An area filled with what it holds stays as it is, its creatures' fields too.
  if (element == content.element && colour == content.color) return {};
  // The area first, then the tiles: a tile filled must not join the area.
  std::vector<std::pair<int, int>> area{{x, y}};
  // One flag per grid tile, at y * kGridWidth + x, set when a tile is first looked at, so none
  // joins the area twice.
  std::vector<bool> seen(kGridWidth * kGridHeight, false);
  seen[y * kGridWidth + x] = true;
  for (std::size_t next = 0; next < area.size(); ++next) {
    // Copied, not bound by reference: push_back below may reallocate `area` while this tile is
    // still in use.
    const auto [ax, ay] = area[next];
    for (const auto& [dx, dy] : {std::pair{1, 0}, {-1, 0}, {0, 1}, {0, -1}}) {
      const int nx = ax + dx;
      const int ny = ay + dy;
      // The play area test comes first, as it keeps the index into `seen` within range.
      if (!InPlayArea(nx, ny) || seen[ny * kGridWidth + nx]) continue;
      seen[ny * kGridWidth + nx] = true;
      if (b.ElementGrid(nx, ny) == element && b.ColorGrid(nx, ny) == colour)
        area.push_back({nx, ny});
    }
  }
  DocumentChange change(document, "Fill");
  for (const auto& [ax, ay] : area)
    if (Status done = PutTile(change, board, ax, ay, content); !done) return done;
  return change.CheckLimits(board);
}

Status Clear(WorldDocument& document, int board, int x, int y) {
  if (Status checked = CheckTile(document, board, x, y); !checked) return checked;
  DocumentChange change(document, "Clear");
  // The player's tile is refused inside PutTile. A fake floor kept under a removed creature goes
  // too, since kEmpty is written over the tile.
  return EmptyTile(change, board, x, y);
}

// Keeps a reference to the document, which must outlive the group; the destructor passes Close the
// board count as it is by then.
StepGroup::StepGroup(WorldDocument& document, const std::string& label) : document_(document) {
  document.history().Open(label, document.BoardCount());
}

StepGroup::~StepGroup() {
  document_.history().Close(document_.game(), document_.BoardCount());
}

}  // namespace tessaly::editing
