// A clip as text, so that stamps are kept across runs: every tile with its creature, its
// fields and its program.
#pragma once

#include <string>

#include "editing/area_editing.h"
#include "format/result.h"

namespace tessaly::editing {

std::string ClipText(const Clip& clip);
// Refused, with why, for text that is not a clip (a settings file edited by hand).
Result<Clip> ClipFromText(const std::string& text);

}  // namespace tessaly::editing
