/*
 * Writes text as TOML strings for the rest of the source writer. Quoted puts everything on one
 * line through Escape; MultiLine copies the text untouched when FitsLiteral allows it and goes
 * through Escape otherwise.
 */
#include "source/toml_text.h"

#include <cstdio>

namespace tessaly::authoring {
namespace {

void Escape(std::string& out, char c, bool keepBreaks) {
  const auto byte = static_cast<unsigned char>(c);
  if (c == '"' || c == '\\') {
    out += '\\';
    out += c;
  } else if (c == '\n' && keepBreaks) {
    out += c;
  } else if (byte < 0x20 || byte == 0x7F) {
    char escape[8];
    std::snprintf(escape, sizeof escape, "\\u%04X", byte);
    out += escape;
  } else {
    out += c;
  }
}

// A literal string takes no escapes: it cannot hold its own closing quotes or control
// characters.
bool FitsLiteral(std::string_view text) {
  if (text.find("'''") != std::string_view::npos) return false;
  // A final quote would run into the three closing ones.
  if (!text.empty() && text.back() == '\'') return false;
  for (char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    if ((byte < 0x20 && c != '\n') || byte == 0x7F) return false;
  }
  return true;
}

}  // namespace

std::string Quoted(std::string_view text) {
  std::string out = "\"";
  for (char c : text) Escape(out, c, false);
  return out + "\"";
}

std::string MultiLine(std::string_view text) {
  // TOML drops a newline straight after the opening quotes, so the one added here is not part of
  // the value, and a text that itself starts with a newline keeps it.
  if (FitsLiteral(text)) return "'''\n" + std::string(text) + "'''";
  std::string out = "\"\"\"\n";
  for (char c : text) Escape(out, c, true);
  return out + "\"\"\"";
}

}  // namespace tessaly::authoring
