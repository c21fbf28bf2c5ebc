// Direction expressions of scripts and behaviours.
#pragma once

#include <string_view>

namespace tessaly {

struct Game;

int ParseDirection(Game& game, int slot, std::string_view text);
int OppositeDirection(int code);
int ClockwiseDirection(int code);
int CounterClockwiseDirection(int code);
int RandomPerpendicular(Game& game, int code);
int StepDirection(int dx, int dy);

}  // namespace tessaly
