// The outline an editor lists for a document: its boards, their creatures by name and
// each program's labels.
#pragma once

#include <string>
#include <vector>

#include "language/world_document.h"

namespace tessaly::language {

enum class SymbolKind { kWorld, kBoard, kCreature, kLabel };

struct Symbol {
  std::string name;
  std::string detail;
  SymbolKind kind = SymbolKind::kBoard;
  TextRange range;      // all it spans
  TextRange selection;  // the line that names it
  std::vector<Symbol> children;
};

std::vector<Symbol> SymbolsOf(const WorldDocument& document);

}  // namespace tessaly::language
