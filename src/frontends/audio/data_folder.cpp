#include "audio/data_folder.h"

#include <filesystem>
#include <system_error>

namespace tessaly::audio {

namespace fs = std::filesystem;

std::string ProgramFolder() {
  std::error_code error;
  const fs::path exe = fs::read_symlink("/proc/self/exe", error);
  if (error || exe.empty()) return ".";
  return exe.parent_path().string();
}

std::string DataFolderFor(const std::string& programFolder) {
  const fs::path here(programFolder);
  std::error_code error;
  if (fs::exists(here / kEffectsModuleName, error)) return here.string();
  return (here.parent_path() / "share" / "tessaly").string();
}

}  // namespace tessaly::audio
