// An editor's change to an open text: a range replaced, or the whole text given anew.
#pragma once

#include <nlohmann/json.hpp>
#include <string>

#include "language/text_positions.h"

namespace tessaly::language_server {

// Applies one of the protocol's content changes; a range past the end of the text is held
// to its end.
void ApplyChange(std::string& text, const nlohmann::json& change,
                 language::PositionEncoding encoding);

}  // namespace tessaly::language_server
