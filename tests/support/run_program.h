// Runs one of the built programs the way a user would, capturing what it prints.
#pragma once

#include <cstddef>
#include <filesystem>
#include <string>
#include <vector>

namespace tessaly::testing {

struct ProgramRun {
  int status = -1;  // exit status, -1 when the program did not exit normally
  std::string out;
  std::string err;
};

struct RunOptions {
  // Writes past this many bytes (a multiple of 512) fail with the system's "File too
  // large", as on a disk that is full; 0 for no limit.
  std::size_t fileSizeLimit = 0;
  // What the program reads as standard input.
  std::string standardInput = "/dev/null";
  // Where its standard output goes instead of `out` ("/dev/full" for a disk that is full);
  // `out` then stays empty.
  std::string standardOutput = {};
  // A program still running after this long is stopped (status 124): a guard that turns a
  // hang into a failure, not a measure of speed.
  int timeoutSeconds = 600;
};

// Runs BinaryDir()/program with the arguments (each passed as one word, standard input
// empty); its output goes through files in `folder`.
ProgramRun RunProgram(const std::string& program, const std::vector<std::string>& arguments,
                      const std::filesystem::path& folder);
ProgramRun RunProgram(const std::string& program, const std::vector<std::string>& arguments,
                      const std::filesystem::path& folder, const RunOptions& options);
// The whole file, empty when it cannot be read.
std::string ReadFile(const std::filesystem::path& path);

}  // namespace tessaly::testing
