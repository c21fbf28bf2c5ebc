// Texts shared by the info and dump commands.
#pragma once

#include <string>

#include "format/records.h"

namespace tessaly {

// The catalogue name of an element id ("text" for coloured text, "#id" when unknown).
std::string ElementLabel(int id);
// One board number as a user reads it: "-" for none, "N (no board)" outside 1..100.
std::string ExitLabel(int exit);
// "north 2, south -, west -, east 3".
std::string ExitsText(const Board& board);
int LiveCreatures(const Creature* slots);
std::string Quoted(const std::string& text);

}  // namespace tessaly
