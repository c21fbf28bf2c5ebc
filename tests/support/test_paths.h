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
// A world the build makes from its source in worlds/: "demo" or "stress".
inline std::filesystem::path BundledWorld(const std::string& name) {
  return BinaryDir() / (name + ".qor");
}
// A fresh, empty folder for the calling test.
std::filesystem::path ScratchDir();

}  // namespace tessaly::testing
