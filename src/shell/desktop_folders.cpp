#include "shell/desktop_folders.h"

#include <cstdlib>
#include <filesystem>

namespace tessaly {

namespace {

std::string Environment(const char* name) {
  const char* value = std::getenv(name);
  return value ? std::string(value) : std::string();
}

}  // namespace

std::string XdgUserFolder() {
  std::string config = Environment("XDG_CONFIG_HOME");
  // Relative values are to be ignored, as if unset.
  if (config.empty() || config.front() != '/') {
    const std::string home = Environment("HOME");
    if (home.empty()) return {};
    config = home + "/.config";
  }
  return config + "/tessaly";
}

DesktopFolders DesktopFolders::ForExecutable(const std::string& executableFolder) {
  namespace fs = std::filesystem;
  const fs::path bin(executableFolder);
  const fs::path share = bin.parent_path() / "share" / "tessaly";
  std::error_code error;
  const bool installed = bin.filename() == "bin" && fs::is_directory(share, error);
  if (!installed) return DesktopFolders(executableFolder, executableFolder);
  std::string user = XdgUserFolder();
  if (user.empty()) user = executableFolder;
  // A folder that cannot be made only means the configuration is not kept.
  fs::create_directories(user, error);
  return DesktopFolders(share.string(), user);
}

}  // namespace tessaly
