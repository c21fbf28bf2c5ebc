// The language library's answers as the protocol's JSON values, their places counted in
// the position encoding agreed with the client.
#pragma once

#include <nlohmann/json.hpp>
#include <string_view>

#include "language/completion.h"
#include "language/document_symbols.h"
#include "language/hover.h"
#include "language/navigation.h"
#include "language/semantic_tokens.h"
#include "language/world_diagnostics.h"

namespace tessaly::language_server {

using language::PositionEncoding;
using nlohmann::json;

// The token types and modifiers the semantic tokens use, in the legend's order.
json SemanticTokensLegend();

// A protocol position in a document's text as a line and a byte.
language::TextPlace PlaceOf(const json& position, const language::TextLines& lines,
                            PositionEncoding encoding);

json RangeJson(const language::TextRange& range, const language::TextLines& lines,
               PositionEncoding encoding);
json DiagnosticJson(const language::Diagnostic& diagnostic, const language::TextLines& lines,
                    PositionEncoding encoding);
json CompletionJson(const language::Completion& completion, const language::TextLines& lines,
                    PositionEncoding encoding);
json HoverJson(const language::Hover& hover, const language::TextLines& lines,
               PositionEncoding encoding);
json SymbolJson(const language::Symbol& symbol, const language::TextLines& lines,
                PositionEncoding encoding);
// The tokens in the protocol's relative form: five numbers a token.
json TokensJson(const std::vector<language::ProgramToken>& tokens, const language::TextLines& lines,
                PositionEncoding encoding);

}  // namespace tessaly::language_server
