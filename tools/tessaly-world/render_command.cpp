// Placeholder until board rendering lands.
#include "render_command.h"

#include <iostream>

namespace tessaly {

int RenderCommand(int, char**) {
  std::cerr << "tessaly-world: render is not available yet\n";
  return 1;
}

}  // namespace tessaly
