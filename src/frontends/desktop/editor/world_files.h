// The files an author opens and saves in the editor: world files (.qor), and world sources
// (a .toml file, or a folder holding world.toml), which are built on opening and written
// from the world on saving.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "format/result.h"

namespace tessaly {

class Folders;

// Whether `path` names a world source rather than a world file.
[[nodiscard]] bool IsWorldSourcePath(const std::string& path);
// Whether `path` is a source of many files: a folder, or the world.toml beside its boards/
// folder. Such a source is built whole, and saved back as a folder.
[[nodiscard]] bool IsSourceFolder(const std::string& path);
// The world file's bytes of the file at `path`: read as they are, or built from the
// source; refused, with every reason, when it cannot be read or built.
Result<std::vector<std::uint8_t>> ReadWorldForEditing(const std::string& path);
// Writes the world file `bytes` to `path` through the safe writer: as they are, as the
// one-file source for a source file, or as the folder's files for a source folder. On
// failure the file at `path` is as it was (in a folder, each file not yet written).
Status WriteWorldFromEditor(const std::string& path, const std::vector<std::uint8_t>& bytes,
                            Folders& folders);

}  // namespace tessaly
