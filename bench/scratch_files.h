// The fixture worlds, written once per run into a scratch folder.
#pragma once

#include <filesystem>
#include <string>

namespace tessaly::bench {

// The folder goes when the program ends.
struct ScratchFiles {
  ScratchFiles();
  ~ScratchFiles();
  ScratchFiles(const ScratchFiles&) = delete;
  ScratchFiles& operator=(const ScratchFiles&) = delete;

  std::filesystem::path folder;
  std::string busyWorld;
  std::string largestWorld;
  std::string distinctWorld;
};

const ScratchFiles& Scratch();

}  // namespace tessaly::bench
