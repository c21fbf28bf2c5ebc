// Building a world file from its source: a folder holding world.toml and one file a board
// in boards/, or one .toml file holding the world and its [[board]] tables.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "source/problems.h"
#include "source/source_files.h"
#include "source/source_map.h"

namespace tessaly::authoring {

struct BuiltWorld {
  std::vector<std::uint8_t> bytes;  // the world file
  SourceMap places;
};

// A built world, or every problem found (and then no world).
struct BuildOutcome {
  std::optional<BuiltWorld> world;
  std::vector<SourceProblem> problems;
  // The files the build read, for a reload that watches them: world.toml, the board files
  // and the program files, or the one file and its program files.
  std::vector<std::filesystem::path> files;
};

// `files` reads the source's files: an editor gives its unsaved texts in place of the disk's.
[[nodiscard]] BuildOutcome BuildWorldSource(const std::filesystem::path& source,
                                            const SourceFiles& files = DiskFiles());
// The one-file form from its text; `file` names it in the problems, and the program files
// it names are read from the folder `file` is in (none for a name without a folder).
[[nodiscard]] BuildOutcome BuildWorldText(const std::string& text, const std::string& file);

}  // namespace tessaly::authoring
