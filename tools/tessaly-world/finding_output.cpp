#include "finding_output.h"

#include <iostream>
#include <nlohmann/json.hpp>

#include "source/terminal_text.h"

namespace tessaly {
namespace {

nlohmann::ordered_json JsonOf(const PrintedFinding& f) {
  nlohmann::ordered_json entry = {{"file", f.file}};
  if (f.line > 0) entry["line"] = f.line;
  if (f.column > 0) entry["column"] = f.column;
  if (f.board > 0) entry["board"] = f.board;
  if (f.slot > 0) entry["slot"] = f.slot;
  if (f.programLine >= 0) entry["program_line"] = f.programLine + 1;
  entry["severity"] = f.severity == Severity::kError ? "error" : "warning";
  entry["code"] = f.code;
  entry["message"] = f.message;
  return entry;
}

}  // namespace

PrintedFinding AtSourcePlace(const authoring::SourcePlace& place, Severity severity,
                             std::string code, std::string message) {
  const char* kind = severity == Severity::kError ? "error" : "warning";
  const std::string line = place.line > 0 ? ":" + std::to_string(place.line) : "";
  std::string text = place.file + line + ": " + kind + ": " + message;
  return {place.file,      place.line,         place.column,   0, 0, -1, severity,
          std::move(code), std::move(message), std::move(text)};
}

void PrintFindings(const std::vector<PrintedFinding>& findings, int silenced,
                   FindingFormat format) {
  if (format == FindingFormat::kJson) {
    nlohmann::ordered_json document = {{"findings", nlohmann::ordered_json::array()},
                                       {"silenced", silenced}};
    for (const PrintedFinding& f : findings) document["findings"].push_back(JsonOf(f));
    // A world's names are its own bytes, which need not be UTF-8: those are replaced.
    std::cout << document.dump(2, ' ', false, nlohmann::ordered_json::error_handler_t::replace)
              << "\n";
    return;
  }
  // A finding quotes the world's own bytes, which must not drive the terminal.
  for (const PrintedFinding& f : findings) std::cout << authoring::TerminalSafe(f.text) << "\n";
  if (silenced > 0)
    std::cerr << "tessaly-world: " << silenced << " warning" << (silenced > 1 ? "s" : "")
              << " silenced by the source's allow lists\n";
}

}  // namespace tessaly
