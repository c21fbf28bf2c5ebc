// Runs one of the built programs the way a user would, capturing what it prints.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace tessaly::testing {

struct ProgramRun {
  int status = -1;  // exit status, -1 when the program did not exit normally
  std::string out;
  std::string err;
};

// Runs BinaryDir()/program with the arguments (each passed as one word, standard input
// empty); its output goes through files in `folder`.
ProgramRun RunProgram(const std::string& program, const std::vector<std::string>& arguments,
                      const std::filesystem::path& folder);
// The whole file, empty when it cannot be read.
std::string ReadFile(const std::filesystem::path& path);

}  // namespace tessaly::testing
