// Where the tests find the source tree, the build tree and a scratch folder.
#pragma once

#include <filesystem>
#include <string>

namespace tessaly::testing {

inline std::filesystem::path SourceDir() {
  return TESSALY_SOURCE_DIR;
}
inline std::filesystem::path BinaryDir() {
  return TESSALY_BINARY_DIR;
}
// A fresh, empty folder for the calling test.
std::filesystem::path ScratchDir();

}  // namespace tessaly::testing
