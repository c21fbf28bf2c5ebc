#include "editing/play_test.h"

#include "editing/document_change.h"
#include "editing/element_defaults.h"
#include "editing/tile_editing.h"
#include "editing/world_info.h"
#include "format/catalogue.h"

namespace tessaly::editing {

std::optional<std::vector<std::uint8_t>> PlayTestWorld(const WorldDocument& document, int board,
                                                       int x, int y, std::string& reason) {
  auto bytes = document.WorldBytes();
  if (!bytes) {
    reason = bytes.reason();
    return std::nullopt;
  }
  // The changes go to a copy: the document, its history and its saved state stay as they are.
  auto copy = WorldDocument::FromWorldBytes(std::move(*bytes), "play-test", reason);
  if (!copy) return std::nullopt;
  if (auto refused = CheckTile(*copy, board, x, y)) {
    reason = *refused;
    return std::nullopt;
  }
  const Creature& player = copy->game().creature(board, 1);
  const bool placed = !player.Dead && InPlayArea(player.Xloc, player.Yloc);
  const std::uint8_t colour = placed ? copy->game().board(board).ColorGrid(player.Xloc, player.Yloc)
                                     : DefaultColor(kPlayer);
  if (auto refused = Plot(*copy, board, x, y, TileContent{kPlayer, colour, std::nullopt})) {
    reason = *refused;
    return std::nullopt;
  }
  WorldInfo info = WorldInfoOf(*copy);
  info.startBoard = board;
  if (auto refused = SetWorldInfo(*copy, info)) {
    reason = *refused;
    return std::nullopt;
  }
  auto played = copy->WorldBytes();
  if (!played) {
    reason = played.reason();
    return std::nullopt;
  }
  return *std::move(played);
}

}  // namespace tessaly::editing
