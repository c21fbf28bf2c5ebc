// Labels inside programs.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace tessaly {

struct Game;

// Moves the pointer of creature (board, slot) to the first line that starts with `label`
// (its ":" or "'" included, any letter case); nothing changes when there is none.
void JumpToLabel(Game& game, int board, int slot, std::string_view label);

struct ProgramLabel {
  std::string line;     // the whole label line, ":" included
  std::int32_t offset;  // of the line in the program
};

// The live labels of a program (its lines that start with ":"), in program order.
std::vector<ProgramLabel> LabelsOf(std::string_view code);

}  // namespace tessaly
