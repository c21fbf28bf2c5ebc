// Placeholder: the scroll window arrives with the scripting work.
#include "display/scroll_window.h"

namespace tessaly {

void ShowTextWindow(Game&, std::string_view, int) {}

}  // namespace tessaly
