// Placeholder until the writer lands.
#include "world/world_writer.h"

namespace tessaly {

std::optional<std::string> WriteSavedGame(const Game&, const std::string& path) {
  return "Saving is not available yet: " + path;
}

}  // namespace tessaly
