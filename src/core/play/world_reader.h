// Reading world files and saved games.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "format/result.h"

namespace tessaly {

struct Game;

// No board starts past this: the header, then 100 records of at most 2 + 32767 bytes.
inline constexpr std::size_t kMostWorldBytes = 512 + 100 * std::size_t{32769};

// A world file's or saved game's bytes up to the most a world can use (the format never
// reads past it), or why they cannot be read: only regular files are read, so a FIFO or a
// device cannot hang or exhaust the program.
Result<std::vector<std::uint8_t>> ReadWorldBytes(const std::string& path);

// Loads a world or saved game. On success the world is replaced, its title board is shown
// and the main loop is entered (the frontend's passes run from then on). A file that
// cannot be read or is not a world is refused with a "File Error" box, whose text is the
// failure's reason, and leaves everything as it was. An empty path is refused without a
// box.
Status LoadWorld(Game& game, const std::string& path);
// The same from the file's bytes; `name` stands for the file in messages and in the game
// (as its path does when read from the disk). Bytes past the most a world can use are
// ignored, as the path version never reads them.
Status LoadWorld(Game& game, std::vector<std::uint8_t> bytes, const std::string& name);

// Whether the bytes start with the mark of every world file and saved game, 255 255.
[[nodiscard]] bool HasWorldMark(std::span<const std::uint8_t> bytes);

}  // namespace tessaly
