// What reading one board of a source needs to know of the whole source.
#pragma once

#include "source/program_files.h"
#include "source/tile_art.h"

namespace tessaly::authoring {

struct SourceContext {
  int boards = 0;  // the boards the source holds
  // The legend of world.toml, which every board shares; nothing when it has none.
  const Legend* legend = nullptr;
  // The program files the creatures name, read once each.
  ProgramFiles* programFiles = nullptr;
};

}  // namespace tessaly::authoring
