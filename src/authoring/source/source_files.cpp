#include "source/source_files.h"

#include "play/safe_files.h"

namespace tessaly::authoring {

Result<std::string> SourceFiles::Read(const std::filesystem::path& path, const std::string& kind,
                                      std::size_t most) const {
  // Regular files only: a folder, a device or a FIFO is refused before it is opened.
  return ReadTextSafely(path.string(), {kind, most});
}

std::vector<std::filesystem::path> SourceFiles::List(const std::filesystem::path& folder) const {
  std::vector<std::filesystem::path> files;
  std::error_code error;
  for (const auto& entry : std::filesystem::directory_iterator(folder, error))
    if (!entry.is_directory(error)) files.push_back(entry.path());
  return files;
}

const SourceFiles& DiskFiles() {
  static const SourceFiles disk;
  return disk;
}

}  // namespace tessaly::authoring
