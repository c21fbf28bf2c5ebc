// What the world checker reports: a place in the world and what would go wrong there.
#pragma once

#include <string>
#include <utility>

namespace tessaly {

enum class Severity { kError, kWarning };

struct Finding {
  Finding() = default;
  Finding(Severity severity_, int board_, int slot_, int line_, std::string what_,
          std::string code_)
      : severity(severity_),
        board(board_),
        slot(slot_),
        line(line_),
        what(std::move(what_)),
        code(std::move(code_)) {}

  Severity severity = Severity::kError;
  int board = 0;  // 1..100; 0 for the world as a whole
  int slot = 0;   // creature slot 1..255; 0 for the board as a whole
  int line = -1;  // line of the slot's program, from 0; -1 for none
  std::string what;
  // The kind of finding in kebab case ("cut-text"), the same in every release, so that an
  // editor or a source's `allow` can name it; the list is in finding_codes.h.
  std::string code;
  // A tile the finding is about, x 1..60 and y 1..25; 0 for none.
  int x = 0;
  int y = 0;
};

}  // namespace tessaly
