// tessaly-world build and decompile: world sources to world files and back.
#pragma once

#include <string>

#include "finding_output.h"

namespace tessaly {

// Builds the source (a folder, or one .toml file) into the world file `out`. Every problem
// goes to standard error as FILE:LINE: error: ..., or in the JSON form to standard output as
// one document; nothing is written then; exit status 1.
int BuildCommand(const std::string& source, const std::string& out, FindingFormat format);
// Writes the source of a world file or saved game: one file when `out` ends in .toml, else
// a folder, which must not hold anything yet.
int DecompileCommand(const std::string& world, const std::string& out);

}  // namespace tessaly
