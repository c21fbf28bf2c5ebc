// WriteSavedGame: the whole file goes to a temporary file beside the target, which
// replaces the target only once every byte is written and on the disk, so neither a
// failure nor a power cut loses both the old and the new saved game.
#include "play/world_writer.h"

#include "codec/board_encoder.h"
#include "state/game.h"

namespace tessaly {
namespace {

std::string SaveFailure(const std::string& path, const std::string& reason) {
  return "Cannot save the game to \"" + path + "\": " + reason;
}

}  // namespace

std::optional<std::string> WriteSavedGame(const Game& game, const std::string& path) {
  std::string reason;
  const auto bytes = EncodeSavedGame(game, reason);
  if (!bytes) return SaveFailure(path, reason);
  if (auto failed = WriteFileSafely(path, *bytes, *game.seams.folders))
    return SaveFailure(path, *failed);
  return std::nullopt;
}

}  // namespace tessaly
