// A world file read through the game's own reader, every board of it decoded: what a
// source is written from.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "format/result.h"
#include "state/game.h"

namespace tessaly::authoring {

// Its game's seams are the quiet ones: the reader's refusal comes back as the reason.
struct LoadedWorld {
  std::unique_ptr<Game> game;
  WorldHeader stored;  // the header as the file holds it (the reader counts the boards anew)
  int boards = 0;      // the boards whose records lie in the file
};

// Refused, with the reader's reason, when the file is not a world.
Result<std::unique_ptr<LoadedWorld>> LoadWorldFile(const std::string& path);
// The same from the file's bytes; `name` stands for the file in messages.
Result<std::unique_ptr<LoadedWorld>> LoadWorldBytes(std::vector<std::uint8_t> bytes,
                                                    const std::string& name);

}  // namespace tessaly::authoring
