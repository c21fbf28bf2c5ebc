// Whether an Impulse Tracker module's file holds everything its header points at.
#pragma once

#include <vector>

namespace tessaly::audio {

// True when the bytes are an Impulse Tracker module whose order list, pattern and sample
// tables, patterns and sample data all lie inside them, and whose first `positions` order
// positions each name a pattern the module holds. libopenmpt plays a module cut short or
// pointing past its end as if the missing parts were silence, so it is checked here.
bool ModuleLiesInsideItsFile(const std::vector<char>& bytes, int positions);

}  // namespace tessaly::audio
