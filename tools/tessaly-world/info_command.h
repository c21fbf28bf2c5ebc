// `tessaly-world info WORLD`: the header and one line per board.
#pragma once

namespace tessaly {

// argv holds WORLD; returns the exit status.
int InfoCommand(int argc, char** argv);

}  // namespace tessaly
