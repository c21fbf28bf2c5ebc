/*
 * Builds the play-test world by writing the document to bytes, opening those as a second document,
 * changing that one with the ordinary editing calls and writing it out again. The first step that
 * fails hands its reason to the caller.
 */
#include "editing/play_test.h"

#include "editing/document_change.h"
#include "editing/element_defaults.h"
#include "editing/tile_editing.h"
#include "editing/world_info.h"
#include "format/catalogue.h"

namespace tessaly::editing {

Result<std::vector<std::uint8_t>> PlayTestWorld(const WorldDocument& document, int board, int x,
                                                int y) {
  auto bytes = document.WorldBytes();
  if (!bytes) return bytes.failure();
  // The changes go to a copy: the document, its history and its saved state stay as they are.
  auto opened = WorldDocument::FromWorldBytes(*std::move(bytes), "play-test");
  if (!opened) return opened.failure();
  WorldDocument& copy = **opened;
  if (Status checked = CheckTile(copy, board, x, y); !checked) return checked.failure();
  const Creature& player = copy.game().creature(board, 1);
  // Slot 1 is the player. Its tile's colour is kept when it stands on the board; the test also
  // keeps ColorGrid from being read outside the play area.
  const bool placed = !player.Dead && InPlayArea(player.Xloc, player.Yloc);
  const std::uint8_t colour =
      placed ? copy.game().board(board).ColorGrid(player.Xloc, player.Yloc) : DefaultColor(kPlayer);
  if (Status done = Plot(copy, board, x, y, TileContent{kPlayer, colour, std::nullopt}); !done)
    return done.failure();
  // The whole information is read first and one field changed, so the rest goes back as it was.
  WorldInfo info = WorldInfoOf(copy);
  info.startBoard = board;
  if (Status done = SetWorldInfo(copy, info); !done) return done.failure();
  return copy.WorldBytes();
}

}  // namespace tessaly::editing
