// Placeholder until the status line lands.
#include "display/status_line.h"

namespace tessaly {

void DrawStatusLine(Game&) {}
void ShowMessage(Game&, std::string_view, int) {}
void StepMessageLine(Game&) {}

}  // namespace tessaly
