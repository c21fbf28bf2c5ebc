// Placeholder until label messaging lands.
#include "script/labels.h"

namespace tessaly {

void JumpToLabel(Game&, int, int, std::string_view) {}
void SendLabel(Game&, std::string_view, int) {}

}  // namespace tessaly
