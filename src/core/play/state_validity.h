// What a state read from a file must hold before a game may play it: numbers that name a
// board, a slot or a tile name one, so that a damaged or edited file is refused rather
// than played into a fault.
#pragma once

#include "format/result.h"
#include "state/play_state.h"

namespace tessaly {

Status CheckStateValidity(const PlayState& state);

}  // namespace tessaly
