#include "output_files.h"

#include <filesystem>
#include <iostream>
#include <system_error>

#include "headless/headless.h"
#include "play/safe_files.h"

namespace tessaly {

namespace fs = std::filesystem;

namespace {

bool Written(const std::string& path, const Status& written) {
  if (written) return true;
  std::cerr << "tessaly-world: cannot write " << path << ": " << written.reason() << "\n";
  return false;
}

}  // namespace

bool WriteOutput(const std::string& path, const std::vector<std::uint8_t>& bytes) {
  HeadlessPlatform disk;  // its folders sync what is written to the disk
  return Written(path, WriteFileSafely(path, bytes, disk));
}

bool WriteOutput(const std::string& path, const std::string& text) {
  HeadlessPlatform disk;
  return Written(path, WriteTextSafely(path, text, disk));
}

std::optional<Result<std::vector<std::uint8_t>>> StartOfExisting(const std::string& path,
                                                                 const std::string& kind,
                                                                 std::size_t count) {
  std::error_code error;
  if (!fs::exists(fs::status(path, error))) return std::nullopt;
  return ReadFileSafely(path, {kind, count, false, true});
}

int RefuseOutput(const std::string& what, const std::string& out, const std::string& why) {
  std::cerr << "tessaly-world: will not write " << what << " to " << out << ": " << why << "\n";
  return 1;
}

}  // namespace tessaly
