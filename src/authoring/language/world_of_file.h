// Which world source a file belongs to: the folder holding world.toml and boards/ that the
// file lies in, else a .toml file that is a world of its own.
#pragma once

#include <filesystem>
#include <optional>
#include <vector>

#include "source/source_files.h"

namespace tessaly::language {

struct WorldPlace {
  std::filesystem::path root;  // the folder, or the one file
  bool folder = false;
  bool operator==(const WorldPlace&) const = default;
};

// Nothing for a file that is neither in a source folder nor a .toml file.
std::optional<WorldPlace> WorldOfFile(const std::filesystem::path& file,
                                      const authoring::SourceFiles& files);

// The files of a world that findings can be about: world.toml and the board files of a
// folder, or the one file.
std::vector<std::filesystem::path> FilesOfWorld(const WorldPlace& world,
                                                const authoring::SourceFiles& files);

}  // namespace tessaly::language
