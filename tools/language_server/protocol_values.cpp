/*
 * Translates the language library's results into the JSON shapes of the protocol, and the client's
 * positions back. The library counts bytes within a line while the protocol counts columns in the
 * agreed encoding, so each conversion needs the text lines of the very document the value belongs
 * to. Ranges are all built by RangeJson from two PositionJson values; the larger shapes add their
 * fields around it. Kinds become the protocol's numbers, or indices into the legend that the
 * client received at initialize.
 */
#include "language_server/protocol_values.h"

namespace tessaly::language_server {
namespace {

using language::TextPlace;
using language::TextRange;

// The protocol's numbers for the kinds it names.
constexpr int kErrorSeverity = 1;
constexpr int kWarningSeverity = 2;
constexpr int kMarkdown = 0;

// The switch has no default, so a kind added without a case here falls through to 1, plain text in
// the protocol.
int CompletionKindNumber(language::CompletionKind kind) {
  using K = language::CompletionKind;
  switch (kind) {
    case K::kCommand:
    case K::kCondition:
      return 14;  // Keyword
    case K::kDirection:
      return 20;  // EnumMember
    case K::kLabel:
      return 3;  // Function
    case K::kName:
      return 7;  // Class
    case K::kElement:
      return 21;  // Constant
    case K::kColour:
      return 16;  // Color
    case K::kCounter:
      return 6;  // Variable
    case K::kBoard:
      return 17;  // File
    case K::kFlag:
      return 6;  // Variable
  }
  return 1;
}

int SymbolKindNumber(language::SymbolKind kind) {
  using K = language::SymbolKind;
  switch (kind) {
    case K::kWorld:
      return 2;  // Module
    case K::kBoard:
      return 3;  // Namespace
    case K::kCreature:
      return 19;  // Object
    case K::kLabel:
      return 12;  // Function
  }
  return 1;
}

// Token type and modifiers of each kind of a program's part, as indices into the legend.
std::pair<int, int> TokenTypeOf(editing::SpanKind kind) {
  using K = editing::SpanKind;
  // Modifiers are a set of bits, not an index: bit 0 stands for the first entry of tokenModifiers,
  // so 1 means "declaration" and a second modifier would be 2. The first number of each pair is a
  // plain index into tokenTypes.
  constexpr int kDeclaration = 1;
  switch (kind) {
    case K::kName:
      return {0, kDeclaration};
    case K::kLabel:
      return {1, kDeclaration};
    case K::kChoice:
    case K::kMessage:
      return {1, 0};
    case K::kComment:
      return {2, 0};
    case K::kCommand:
      return {3, 0};
    case K::kArgument:
      return {4, 0};
    case K::kDirection:
      return {5, 0};
    case K::kText:
      return {6, 0};
  }
  return {6, 0};
}

// Line numbers pass through unchanged, so they count from zero as the protocol's do. Only the
// column is converted: in "é x" the x is at byte 3, which is column 3 in UTF-8 but 2 in UTF-16.
json PositionJson(TextPlace place, const language::TextLines& lines, PositionEncoding encoding) {
  const std::string_view line = lines.Line(place.line);
  return {{"line", place.line}, {"character", language::ColumnOfByte(line, place.byte, encoding)}};
}

// Where the word that starts at `start` ends: at a blank or the end of the line, and at
// least one character on.
std::size_t WordEnd(std::string_view line, std::size_t start) {
  std::size_t end = std::min(start, line.size());
  while (end < line.size() && line[end] != ' ' && line[end] != '\t') ++end;
  // Still at `start` means that a blank stands there, and an empty range would be hard to see in
  // an editor. In "a  b" with start 1 the end becomes 2, so one blank is marked. At the end of the
  // line there is nothing left to take in.
  if (end > start || end == line.size()) return end;
  ++end;
  while (end < line.size() && (static_cast<unsigned char>(line[end]) & 0xC0) == 0x80) ++end;
  return end;
}

json Markdown(const std::string& value) {
  (void)kMarkdown;
  return {{"kind", "markdown"}, {"value", value}};
}

}  // namespace

// The order is a contract with TokenTypeOf, which names these entries by their index: 0 is "class"
// and 6 is "string". An entry put in the middle would shift the colours of all that follow.
json SemanticTokensLegend() {
  return {{"tokenTypes",
           {"class", "function", "comment", "keyword", "parameter", "enumMember", "string"}},
          {"tokenModifiers", {"declaration"}}};
}

// The way back from PositionJson. A missing or mistyped field throws a json exception, which a
// request answers as invalid params.
TextPlace PlaceOf(const json& position, const language::TextLines& lines,
                  PositionEncoding encoding) {
  const int line = position.at("line").get<int>();
  const auto column = position.at("character").get<std::size_t>();
  return {line, language::ByteOfColumn(lines.Line(line), column, encoding)};
}

json RangeJson(const TextRange& range, const language::TextLines& lines,
               PositionEncoding encoding) {
  return {{"start", PositionJson(range.start, lines, encoding)},
          {"end", PositionJson(range.end, lines, encoding)}};
}

json DiagnosticJson(const language::Diagnostic& diagnostic, const language::TextLines& lines,
                    PositionEncoding encoding) {
  const std::string_view line = lines.Line(diagnostic.line);
  // A finding without a column covers its whole line.
  const std::size_t start = diagnostic.column < 0 ? 0 : static_cast<std::size_t>(diagnostic.column);
  // In "#go north" column 4 gives the range from 4 to 9, the word "north", while column -1 gives 0
  // to 9.
  const std::size_t end = diagnostic.column < 0 ? line.size() : WordEnd(line, start);
  json out = {
      {"range", RangeJson({{diagnostic.line, start}, {diagnostic.line, end}}, lines, encoding)},
      {"severity", diagnostic.severity == Severity::kError ? kErrorSeverity : kWarningSeverity},
      {"source", "tessaly-world " + diagnostic.source},
      {"message", diagnostic.message}};
  // Optional fields are left out when empty rather than sent as empty strings; the detail and
  // documentation below follow the same rule.
  if (!diagnostic.code.empty()) out["code"] = diagnostic.code;
  return out;
}

// The edit replaces completion.range, so what the user has typed of the word goes away only as far
// as that range covers it.
json CompletionJson(const language::Completion& completion, const language::TextLines& lines,
                    PositionEncoding encoding) {
  json out = {
      {"label", completion.label},
      {"kind", CompletionKindNumber(completion.kind)},
      {"textEdit",
       {{"range", RangeJson(completion.range, lines, encoding)}, {"newText", completion.insert}}}};
  if (!completion.detail.empty()) out["detail"] = completion.detail;
  if (!completion.documentation.empty()) out["documentation"] = Markdown(completion.documentation);
  return out;
}

json HoverJson(const language::Hover& hover, const language::TextLines& lines,
               PositionEncoding encoding) {
  return {{"contents", Markdown(hover.text)}, {"range", RangeJson(hover.range, lines, encoding)}};
}

// Calls itself for the children, which are measured against the same lines and so must come from
// the same document. A symbol without children still gets an empty array.
json SymbolJson(const language::Symbol& symbol, const language::TextLines& lines,
                PositionEncoding encoding) {
  json children = json::array();
  for (const language::Symbol& child : symbol.children)
    children.push_back(SymbolJson(child, lines, encoding));
  json out = {{"name", symbol.name},
              {"kind", SymbolKindNumber(symbol.kind)},
              {"range", RangeJson(symbol.range, lines, encoding)},
              {"selectionRange", RangeJson(symbol.selection, lines, encoding)},
              {"children", children}};
  if (!symbol.detail.empty()) out["detail"] = symbol.detail;
  return out;
}

json TokensJson(const std::vector<language::ProgramToken>& tokens, const language::TextLines& lines,
                PositionEncoding encoding) {
  json data = json::array();
  int lastLine = 0;
  std::size_t lastStart = 0;
  for (const language::ProgramToken& token : tokens) {
    const int line = token.range.start.line;
    const std::string_view lineText = lines.Line(line);
    const std::size_t start = language::ColumnOfByte(lineText, token.range.start.byte, encoding);
    // Measured on the line where the token starts, so a token has to lie within one line.
    const std::size_t end = language::ColumnOfByte(lineText, token.range.end.byte, encoding);
    // An empty token is skipped before lastLine and lastStart move, so the next one is still
    // counted from the last token really sent.
    if (end <= start) continue;
    const auto [type, modifiers] = TokenTypeOf(token.kind);
    data.push_back(line - lastLine);
    data.push_back(line == lastLine ? start - lastStart : start);
    data.push_back(end - start);
    data.push_back(type);
    data.push_back(modifiers);
    lastLine = line;
    lastStart = start;
  }
  return data;
}

}  // namespace tessaly::language_server
