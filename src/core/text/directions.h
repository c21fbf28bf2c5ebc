// Direction expressions of scripts and behaviours.
#pragma once

#include <string_view>

namespace tessaly {

struct Game;

int ParseDirection(Game& game, int slot, std::string_view text);
// Whether a word of a direction expression means something to ParseDirection, in any
// letter case: every other word is passed over.
bool IsDirectionName(std::string_view word);
int OppositeDirection(int code);
int ClockwiseDirection(int code);
int CounterClockwiseDirection(int code);
int RandomPerpendicular(Game& game, int code);
int StepDirection(int dx, int dy);

}  // namespace tessaly
