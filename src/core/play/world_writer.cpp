// WriteSavedGame: the whole file goes to a temporary file beside the target, which
// replaces the target only once every byte is written and on the disk, so neither a
// failure nor a power cut loses both the old and the new saved game.
#include "play/world_writer.h"

#include "codec/board_encoder.h"
#include "play/safe_files.h"
#include "state/game.h"

namespace tessaly {
namespace {

Failure SaveFailure(const std::string& path, const std::string& reason) {
  return Failure{"Cannot save the game to \"" + path + "\": " + reason};
}

}  // namespace

Status WriteSavedGame(const Game& game, const std::string& path) {
  const auto bytes = EncodeSavedGame(game);
  if (!bytes) return SaveFailure(path, bytes.reason());
  if (const Status written = WriteFileSafely(path, *bytes, *game.seams.folders); !written)
    return SaveFailure(path, written.reason());
  return {};
}

}  // namespace tessaly
