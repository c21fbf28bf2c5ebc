// The checker's findings as lines a person and an editor read: "PLACE: error: what".
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "checker/finding.h"

namespace tessaly {

struct Game;

// A place in a world's source text; lines count from 1.
struct SourceLine {
  std::string file;
  int line = 0;
};
// Where a finding's place stands in the source the world was built from, when it is known.
using SourceLineOf = std::function<std::optional<SourceLine>(const Finding&)>;

// "FILE:LINE: error: what" where `sourceLineOf` knows the place; otherwise the place in the
// world itself, named after `world` (the file the user gave): `world: board 3 "Cellar",
// slot 5, line 12: error: what`, with the program's lines counted from 1. The board's name
// is read from the game.
std::string FindingText(const Finding& finding, const Game& game, std::string_view world,
                        const SourceLineOf& sourceLineOf = nullptr);

}  // namespace tessaly
