// Placeholder until direction expressions land.
#include "script/directions.h"

#include "world/catalogue.h"

namespace tessaly {

int ParseDirection(Game&, int, std::string_view) { return 0; }
int OppositeDirection(int) { return 0; }
int ClockwiseDirection(int) { return 0; }
int CounterClockwiseDirection(int) { return 0; }
int RandomPerpendicular(Game&, int) { return 0; }
int StepDirection(int dx, int dy) { return DirectionOfStep(dx, dy); }

}  // namespace tessaly
