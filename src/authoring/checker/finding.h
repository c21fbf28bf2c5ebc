// What the world checker reports: a place in the world and what would go wrong there.
#pragma once

#include <string>

namespace tessaly {

enum class Severity { kError, kWarning };

struct Finding {
  Severity severity = Severity::kError;
  int board = 0;  // 1..100; 0 for the world as a whole
  int slot = 0;   // creature slot 1..255; 0 for the board as a whole
  int line = -1;  // line of the slot's program, from 0; -1 for none
  std::string what;
};

}  // namespace tessaly
