// A world source built and checked as one step: the build's problems, or when it builds,
// the checker's findings at the source's lines, less the warnings the source silences.
// What `tessaly-world check SOURCE` prints and what an editor underlines.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "checker/finding.h"
#include "source/world_source.h"

namespace tessaly::authoring {

struct SourceFinding {
  SourcePlace place;  // line 0 where the source holds no line for it (a board the build made)
  Severity severity = Severity::kError;
  std::string code;
  std::string message;
};

struct SourceCheck {
  std::vector<SourceFinding> findings;  // the build's problems, or the checker's findings
  int silenced = 0;                     // warnings the source's `allow` lists kept back
  bool built = false;
};

// `files` reads the source's files, as BuildWorldSource does.
[[nodiscard]] SourceCheck CheckWorldSource(const std::filesystem::path& source,
                                           const SourceFiles& files = DiskFiles());
// The one-file form from its text; `file` names it.
[[nodiscard]] SourceCheck CheckWorldText(const std::string& text, const std::string& file);

// Where the source wrote what a finding is about: the program line, else the creature,
// else the board; nothing for the world as a whole.
[[nodiscard]] std::optional<SourcePlace> PlaceOfFinding(const SourceMap& map,
                                                        const Finding& finding);

}  // namespace tessaly::authoring
