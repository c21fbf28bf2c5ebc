// Placeholder: ids without a behaviour return their record unchanged.
#include "elements/behavior.h"

namespace tessaly {

Creature ElementBehavior(Game&, int, Creature record) { return record; }
Creature SeekOrWander(Game&, int, Creature record) { return record; }

}  // namespace tessaly
