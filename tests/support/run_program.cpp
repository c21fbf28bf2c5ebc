#include "support/run_program.h"

#include <sys/wait.h>

#include <cstdlib>
#include <fstream>
#include <iterator>

#include "support/test_paths.h"

namespace tessaly::testing {

namespace {

std::string Quote(const std::string& word) {
  std::string quoted = "'";
  for (char c : word) quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return quoted + "'";
}

}  // namespace

std::string ReadFile(const std::filesystem::path& path) {
  std::ifstream file(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(file), {}};
}

ProgramRun RunProgram(const std::string& program, const std::vector<std::string>& arguments,
                      const std::filesystem::path& folder) {
  return RunProgram(program, arguments, folder, RunOptions{});
}

ProgramRun RunProgram(const std::string& program, const std::vector<std::string>& arguments,
                      const std::filesystem::path& folder, const RunOptions& options) {
  const bool capturesOutput = options.standardOutput.empty();
  const auto out =
      capturesOutput ? folder / "stdout.txt" : std::filesystem::path(options.standardOutput);
  const auto err = folder / "stderr.txt";
  std::string command;
  // The limit is in the shell's 512-byte blocks; the signal a write past it raises is
  // ignored, so that the write fails as on a full disk instead of ending the program.
  if (options.fileSizeLimit > 0)
    command += "ulimit -f " + std::to_string(options.fileSizeLimit / 512) + "; trap '' XFSZ; ";
  command += "exec timeout -k 5 " + std::to_string(options.timeoutSeconds) + " " +
             Quote((BinaryDir() / program).string());
  for (const auto& argument : arguments) command += " " + Quote(argument);
  command += " <" + Quote(options.standardInput) + " >" + Quote(out.string()) + " 2>" +
             Quote(err.string());
  const int raw = std::system(command.c_str());
  ProgramRun run;
  run.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
  if (capturesOutput) run.out = ReadFile(out);
  run.err = ReadFile(err);
  return run;
}

}  // namespace tessaly::testing
