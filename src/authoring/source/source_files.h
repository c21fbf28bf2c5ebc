// Where a build reads the files of a source: the disk, or an editor's unsaved texts in
// place of some of them.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "format/result.h"

namespace tessaly::authoring {

class SourceFiles {
 public:
  virtual ~SourceFiles() = default;
  // The text of a file, at most `most` bytes; refused with the reason, which names the
  // file as `kind`: "source file", "program file".
  [[nodiscard]] virtual Result<std::string> Read(const std::filesystem::path& path,
                                                 const std::string& kind, std::size_t most) const;
  // The files (not folders) directly in a folder; none when it cannot be read.
  virtual std::vector<std::filesystem::path> List(const std::filesystem::path& folder) const;
};

// The files as they are on the disk.
const SourceFiles& DiskFiles();

}  // namespace tessaly::authoring
