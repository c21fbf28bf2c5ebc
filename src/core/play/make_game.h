// Making a game: the one place that joins the rules to the interpreter above them.
#pragma once

#include <memory>

#include "state/game.h"

namespace tessaly {

// Games are large; they live on the heap. Seams left out of `seams` are quiet ones.
std::unique_ptr<Game> MakeGame(Seams seams = {});

}  // namespace tessaly
