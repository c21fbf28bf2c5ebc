// What an editor shows over a word of a world source: what a command, condition or
// direction does, an element's glyph and what touching it does, and who sends to a label.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "language/world_document.h"

namespace tessaly::language {

struct Hover {
  std::string text;  // Markdown
  TextRange range;
};

std::optional<Hover> HoverAt(const WorldDocument& document, TextPlace place);

// The plain text of a word of a program line (in the game's bytes) at a character: its
// usage, then what it does. What the desktop editor shows as a tooltip.
std::optional<std::string> ProgramWordTip(std::string_view line, std::size_t character);

}  // namespace tessaly::language
