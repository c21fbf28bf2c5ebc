// What reading one board of a source needs to know of the whole source.
#pragma once

#include <filesystem>

#include "source/tile_art.h"

namespace tessaly::authoring {

struct SourceContext {
  int boards = 0;  // the boards the source holds
  // Where program files are found: the source folder, or the folder of a one-file source;
  // empty for a source read from text alone, which can name no files.
  std::filesystem::path folder;
  // The legend of world.toml, which every board shares; nothing when it has none.
  const Legend* legend = nullptr;
};

}  // namespace tessaly::authoring
