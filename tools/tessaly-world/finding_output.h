// How tessaly-world prints findings: a line each, as compilers write them, or one JSON
// document for editors and CI.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "checker/finding.h"
#include "source/source_map.h"

namespace tessaly {

enum class FindingFormat { kText, kJson };

// One finding at its place: a source's line and column (0 where unknown), or for a world
// file its board, slot and program line there.
struct PrintedFinding {
  std::string file;
  int line = 0;
  int column = 0;
  int board = 0;
  int slot = 0;
  int programLine = -1;  // from 0
  Severity severity = Severity::kError;
  std::string code;
  std::string message;
  std::string text;  // the finding's line in the text form
};

// A finding at a place of a source: "FILE:LINE: error: what".
PrintedFinding AtSourcePlace(const authoring::SourcePlace& place, Severity severity,
                             std::string code, std::string message);

// Prints the findings to standard output; `silenced` counts the warnings the source kept
// back, said on standard error in the text form, and in the document in the JSON form.
void PrintFindings(const std::vector<PrintedFinding>& findings, int silenced, FindingFormat format);

}  // namespace tessaly
