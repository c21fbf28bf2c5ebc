// Every error of building a world source and every finding of checking the world it
// builds, at its file, line and column.
#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "checker/finding.h"
#include "language/world_of_file.h"
#include "source/source_files.h"

namespace tessaly::language {

struct Diagnostic {
  int line = 0;     // from 0
  int column = -1;  // the byte of the line (from 0) it starts at; -1 for the whole line
  Severity severity = Severity::kError;
  std::string code;
  std::string source;  // "build" or "check": which of the two found it
  std::string message;
  bool operator==(const Diagnostic&) const = default;
};

// By file. A world that does not build is not checked: its findings would be about
// another world than the author's.
using WorldDiagnostics = std::map<std::filesystem::path, std::vector<Diagnostic>>;

WorldDiagnostics DiagnoseWorld(const WorldPlace& world, const authoring::SourceFiles& files);

}  // namespace tessaly::language
