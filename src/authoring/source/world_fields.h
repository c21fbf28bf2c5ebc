// The world's own fields: its name, counters, keys, flags and the header's stored values.
#pragma once

#include "format/records.h"
#include "source/source_fields.h"

namespace tessaly::authoring {

// The keys a world table may hold besides its boards.
const std::vector<std::string_view>& WorldKeys();

// Fills the header from the world's table; `boards` is the number of boards the source
// holds, for the defaults of the start board and the board count.
void ReadWorldFields(const Fields& fields, int boards, WorldHeader& header);

}  // namespace tessaly::authoring
