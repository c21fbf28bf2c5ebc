#include "source/source_reload.h"

#include <cassert>

#include "play/world_reload.h"

namespace tessaly::authoring {

BuildOutcome ReloadFromSource(Game& game, const std::filesystem::path& source) {
  BuildOutcome outcome = BuildWorldSource(source);
  if (!outcome.world) return outcome;
  // The build's own bytes: a refusal would be a fault of the build, not of the source.
  [[maybe_unused]] const Status reloaded =
      ReloadWorld(game, outcome.world->bytes, source.filename().string());
  assert(reloaded);
  return outcome;
}

}  // namespace tessaly::authoring
