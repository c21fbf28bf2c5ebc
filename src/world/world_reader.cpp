// Placeholder until the reader lands.
#include "world/world_reader.h"

namespace tessaly {

bool LoadWorld(Game&, const std::string&) { return false; }
void DecodeBoard(Game&, int) {}
void TakeOverSavedCounters(Game&) {}

}  // namespace tessaly
