// A world loaded through the game's own reader on a headless platform, for inspection.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "headless/headless.h"
#include "state/game.h"

namespace tessaly {

struct OpenedWorld {
  HeadlessPlatform platform;
  std::unique_ptr<Game> game;

  // Boards whose record lies in the file (the board count is one more when the file
  // ends right after its last board).
  int BoardsInFile() const;
  // Decodes board b when needed; false when the world has no such board.
  [[nodiscard]] bool Decode(int b);
};

// Loads the file; a refused file's message goes to standard error and nothing is returned.
// A source is refused, saying to build it, unless `sourceChecked` says the caller has
// already taken sources its own way.
std::unique_ptr<OpenedWorld> OpenWorld(const std::string& path, bool sourceChecked = false);
// The same from a world file's bytes; `name` stands for the file in messages.
std::unique_ptr<OpenedWorld> OpenWorldBytes(std::vector<std::uint8_t> bytes,
                                            const std::string& name);

}  // namespace tessaly
