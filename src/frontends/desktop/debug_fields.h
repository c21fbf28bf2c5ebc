// The debug window's texts: one creature record shown field by field.
#pragma once

#include <string>
#include <string_view>

#include "format/records.h"

namespace tessaly {

// Mode 0 puts a line feed after every carriage return; mode 1 removes every line feed.
std::string ConvertLineEnds(std::string_view text, int mode);
// A number the way the window writes it: a blank before it unless it is negative.
std::string DebugNumber(long value);
// Every field of the record, one "Label: value" line each, ended by CR LF.
std::string CreatureFieldText(const Creature& creature);
std::string DebugCaption(int currentBoard);

}  // namespace tessaly
