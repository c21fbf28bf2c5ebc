// Saving a world back into the source folder it was opened from: world.toml and one file a
// board, in the folder's own naming, each through the safe writer; other files are left.
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "format/result.h"

namespace tessaly {

class Folders;

struct FolderPlan {
  // Each file and its new text, by its full path.
  std::vector<std::pair<std::string, std::string>> writes;
  // Board files past the world's last board: set aside under a name the build skips, so the
  // folder still builds and nothing is lost.
  std::vector<std::pair<std::string, std::string>> setAside;
};

// The files the world's bytes make in `folder`: a board keeps the file the folder names it
// by (its number, as "02-hall.toml"); a new board's file is numbered as the folder's are.
Result<FolderPlan> PlanSourceFolder(const std::string& folder,
                                    const std::vector<std::uint8_t>& bytes);
// Writes the plan, every file checked writable first; on a failure the files not yet
// written are as they were, and the reason names the file.
Status WriteSourceFolder(const std::string& folder, const std::vector<std::uint8_t>& bytes,
                         Folders& folders);

}  // namespace tessaly
