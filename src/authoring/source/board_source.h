// One board of a source: its fields, tiles and creatures.
#pragma once

#include "source/source_context.h"
#include "source/source_fields.h"
#include "source/source_map.h"
#include "state/game.h"

namespace tessaly::authoring {

// Fills board b of the game from its table.
void ReadBoard(const toml::table& table, const SourceDocument& document, int b,
               const SourceContext& context, Game& game, SourceMap& map, Problems& problems);

}  // namespace tessaly::authoring
