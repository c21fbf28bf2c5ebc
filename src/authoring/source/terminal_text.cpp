/*
 * Rewrites text for display one character at a time, using the UTF-8 reader of the text codec.
 * Characters that pass the checks are copied as their original bytes, the others become visible
 * escapes.
 */
#include "source/terminal_text.h"

#include <cstdio>

#include "source/text_codec.h"

namespace tessaly::authoring {
namespace {

// The C1 controls (U+009B starts a command as ESC [ does) and the marks that turn the order
// of the text shown around them.
bool DrivesTheTerminal(char32_t c) {
  return (c >= 0x80 && c <= 0x9F) || c == 0x061C || c == 0x200E || c == 0x200F ||
         (c >= 0x202A && c <= 0x202E) || (c >= 0x2066 && c <= 0x2069);
}

std::string Escape(const char* format, unsigned value) {
  char escape[12];
  std::snprintf(escape, sizeof escape, format, value);
  return escape;
}

std::string ControlEscape(unsigned char byte) {
  if (byte == '\t') return "\\t";
  if (byte == '\n') return "\\n";
  if (byte == '\r') return "\\r";
  return Escape("\\x%02x", byte);
}

}  // namespace

std::string TerminalSafe(std::string_view text) {
  std::string shown;
  shown.reserve(text.size());
  while (!text.empty()) {
    // Kept from before decoding, because a malformed sequence has no code point to show.
    const auto byte = static_cast<unsigned char>(text.front());
    const auto read = NextCharacter(text);
    if (!read) {
      shown += Escape("\\x%02x", byte);
      // Only one byte is dropped, so reading resumes at the next byte and a valid character there
      // still shows.
      text.remove_prefix(1);
      continue;
    }
    if (byte < 0x20 || byte == 0x7F)
      shown += ControlEscape(byte);
    else if (DrivesTheTerminal(read->codePoint))
      shown += Escape("\\u%04x", static_cast<unsigned>(read->codePoint));
    else
      shown += text.substr(0, read->size);
    text.remove_prefix(read->size);
  }
  return shown;
}

}  // namespace tessaly::authoring
