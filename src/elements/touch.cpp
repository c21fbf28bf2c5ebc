// Placeholder: every touched tile refuses the step.
#include "elements/touch.h"

namespace tessaly {

int TouchTile(Game&, int, int) { return -1; }
int SideRicochet(Game&, int, int, int) { return 0; }
bool UseTransporter(Game&, int) { return false; }

}  // namespace tessaly
