// Changing a creature: its fields, its program, and programs shared between objects.
#pragma once

#include <string>
#include <vector>

#include "editing/tile_editing.h"

namespace tessaly::editing {

// The creature in `slot` takes `fields`; it keeps its place, its slot and what lies under
// it (those of `fields` are ignored), and its element (change the tile for another one).
Status SetCreature(WorldDocument& document, int board, int slot, const Creature& fields);

// Sets the program of an object or a scroll; lines are separated by carriage returns
// ("\r"; a "\n" or "\r\n" typed is taken as one). With `sharers` the creatures that share
// the program (see ProgramSharers) take the new text too, so they stay bound.
Status SetProgram(WorldDocument& document, int board, int slot, const std::string& text,
                  bool sharers = true);
// Binds the program of `slot` to that of `toSlot`: it takes the same text and from then
// on the two share it.
Status BindProgram(WorldDocument& document, int board, int slot, int toSlot);
// The other creatures of the board that share the program of `slot` (objects and scrolls
// holding the same text, as a world file binds them), by slot; none for an empty program.
std::vector<int> ProgramSharers(const WorldDocument& document, int board, int slot);

// Program text as the game keeps it: a line break typed ("\n" or "\r\n") becomes "\r".
std::string ProgramText(const std::string& typed);

}  // namespace tessaly::editing
