// Jumps in a world source: from a message to the labels it reaches, from a label to every
// place that sends to it, from a destination or an exit to its board.
#pragma once

#include <filesystem>
#include <vector>

#include "language/world_document.h"

namespace tessaly::language {

struct Location {
  std::filesystem::path file;
  TextRange range;
  bool operator==(const Location&) const = default;
};

std::vector<Location> DefinitionsAt(const WorldDocument& document, TextPlace place,
                                    const std::vector<WorldBoard>& boards);
// The places that send to the label at `place` (the label itself with `withLabel`).
std::vector<Location> ReferencesAt(const WorldDocument& document, TextPlace place, bool withLabel);

}  // namespace tessaly::language
