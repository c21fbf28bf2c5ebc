// The checker over the world being edited, and over one program's text as it is typed.
#pragma once

#include <string>
#include <vector>

#include "checker/finding.h"
#include "editing/world_document.h"

namespace tessaly::editing {

// The checker's findings of the whole world as it stands, each with its board, slot and
// program line (the numbers of the document).
[[nodiscard]] std::vector<Finding> CheckDocument(const WorldDocument& document);

// A finding of one program, on its line (from 0).
struct ProgramFinding {
  int line = 0;
  Severity severity = Severity::kError;
  std::string what;
};
// The findings of the program of `slot` were its text `text` (not yet set), by line.
[[nodiscard]] std::vector<ProgramFinding> CheckProgramText(const WorldDocument& document, int board,
                                                           int slot, const std::string& text);

}  // namespace tessaly::editing
