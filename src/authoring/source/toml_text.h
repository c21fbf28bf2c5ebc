// TOML values written out for a source: texts, multi-line texts and legend keys.
#pragma once

#include <string>
#include <string_view>

namespace tessaly::authoring {

// A one-line TOML string of UTF-8 text.
std::string Quoted(std::string_view text);
// A multi-line TOML string of UTF-8 lines, one source line each, opening on a line of its
// own: literal as it stands where it can be, else with the few escapes it needs.
std::string MultiLine(std::string_view text);

}  // namespace tessaly::authoring
