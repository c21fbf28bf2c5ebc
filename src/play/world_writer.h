// Writing the running game as a saved game.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace tessaly {

struct Game;
class Folders;

// Writes the saved game to path. Returns nothing on success, otherwise a text naming the
// path and the reason; the file at path is then exactly as it was before.
std::optional<std::string> WriteSavedGame(const Game& game, const std::string& path);
// Replaces the file at path with `bytes` through a temporary file beside it, synced to the
// disk through `folders` before it takes the name. Returns nothing on success, otherwise the
// system's reason; the file at path is then exactly as it was before.
std::optional<std::string> WriteFileSafely(const std::string& path,
                                           const std::vector<std::uint8_t>& bytes,
                                           Folders& folders);

}  // namespace tessaly
