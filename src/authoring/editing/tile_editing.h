// Drawing on a board: plotting a tile with its creature, filling an area, clearing.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "editing/world_document.h"
#include "format/result.h"

namespace tessaly::editing {

// What a tile holds: element, colour byte (for the text elements the glyph) and, for an
// element that has one, its creature. A creature's position is taken from where it is put.
struct TileContent {
  std::uint8_t element = 0;
  std::uint8_t color = 0;
  std::optional<Creature> creature;
  bool operator==(const TileContent&) const = default;
};

// Each change of the editing functions returns a Status: a refused change says why and
// leaves the document as it was.

// Tile (x, y) of the play area (x 1..60, y 1..25) of a board.
TileContent TileAt(const WorldDocument& document, int board, int x, int y);
// The slot of the creature on the tile, 0 for none.
int SlotAt(const WorldDocument& document, int board, int x, int y);

// Puts `content` on the tile; an element that needs a creature and comes without one gets
// the element's defaults. Putting the player moves the board's player there (a board has
// exactly one). Refused: a tile outside the play area, the player's own tile (move the
// player instead), a 256th creature, a board past its size.
Status Plot(WorldDocument& document, int board, int x, int y, const TileContent& content);
// Puts `content` on every tile joined to (x, y) (north, south, east, west) that holds the
// same element and colour as (x, y); one step.
Status Fill(WorldDocument& document, int board, int x, int y, const TileContent& content);
// Empties the tile and removes its creature; the player cannot be removed.
Status Clear(WorldDocument& document, int board, int x, int y);

// Groups the changes made while it lives into one undo step (a stroke of the mouse).
class StepGroup {
 public:
  StepGroup(WorldDocument& document, const std::string& label);
  ~StepGroup();
  StepGroup(const StepGroup&) = delete;
  StepGroup& operator=(const StepGroup&) = delete;

 private:
  WorldDocument& document_;
};

}  // namespace tessaly::editing
