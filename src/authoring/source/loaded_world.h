// A world file read through the game's own reader, every board of it decoded: what a
// source is written from.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "headless/headless.h"
#include "state/game.h"

namespace tessaly::authoring {

struct LoadedWorld {
  // The game's seams point into the platform, so it lives as long as the game.
  std::unique_ptr<HeadlessPlatform> platform = std::make_unique<HeadlessPlatform>();
  std::unique_ptr<Game> game;
  WorldHeader stored;  // the header as the file holds it (the reader counts the boards anew)
  int boards = 0;      // the boards whose records lie in the file
};

// Nothing, and the reason in `error`, when the file is not a world.
std::unique_ptr<LoadedWorld> LoadWorldFile(const std::string& path, std::string& error);
// The same from the file's bytes; `name` stands for the file in messages.
std::unique_ptr<LoadedWorld> LoadWorldBytes(std::vector<std::uint8_t> bytes,
                                            const std::string& name, std::string& error);

}  // namespace tessaly::authoring
