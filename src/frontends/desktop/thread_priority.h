// Increase App Priority: the program's thread runs at a higher scheduling priority.
#pragma once

namespace tessaly {

// Raised: a little above normal, where the system permits it (a refusal is silent);
// otherwise back to normal.
void ApplyThreadPriority(bool raised);

}  // namespace tessaly
