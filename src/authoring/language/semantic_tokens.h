// The programs inside a source's TOML texts, coloured by what their parts are, as the
// desktop editor's program editor colours them.
#pragma once

#include <vector>

#include "editing/program_spans.h"
#include "language/world_document.h"

namespace tessaly::language {

struct ProgramToken {
  TextRange range;  // within one line
  editing::SpanKind kind = editing::SpanKind::kText;
};

// In document order.
std::vector<ProgramToken> ProgramTokensOf(const WorldDocument& document);

}  // namespace tessaly::language
