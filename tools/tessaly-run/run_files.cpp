#include "run_files.h"

#include <cstddef>
#include <filesystem>
#include <iostream>
#include <iterator>
#include <system_error>

#include "headless/replay_file.h"
#include "play/same_file.h"
#include "play/state_file.h"

namespace tessaly::run {

namespace {

constexpr std::size_t kMostWorldFileBytes = kMostRecordedWorldBytes;
// A state is some hundred kilobytes at the most: every creature of a board, the message
// boxes and sounds kept, a scroll window's lines.
constexpr std::size_t kMostStateBytes = std::size_t{16} << 20;

struct RoleOfFile {
  std::string role;
  const std::string& name;
};

// Empty stands for no file, "-" for standard input or output. A device or a pipe is not
// replaced by what is written to it, so outputs may share one (/dev/null).
bool NamesAFile(const std::string& name) {
  if (name.empty() || name == "-") return false;
  std::error_code error;
  const auto status = std::filesystem::status(name, error);
  return !std::filesystem::exists(status) || std::filesystem::is_regular_file(status) ||
         std::filesystem::is_directory(status);
}

}  // namespace

ReadRule WorldRule(bool restore) {
  return {restore ? "saved game" : "world", kMostWorldFileBytes};
}

ReadRule RecordingRule() {
  return {"recording", kMostRecordingBytes};
}

ReadRule StateRule() {
  return {"state", kMostStateBytes};
}

ReadRule StateFileRule() {
  return {"state file", kMostStateFileBytes};
}

bool ReadKeyScript(const std::string& name, KeyScript& script) {
  const auto text = ReadTextSafely(name, {"key script", kMostKeyScriptBytes, true});
  const std::string shown = name == "-" ? "standard input" : name;
  if (!text) {
    std::cerr << "tessaly-run: cannot read the key script " << shown << ": " << text.reason()
              << '\n';
    return false;
  }
  script = ParseKeyScript(*text);
  if (!script.error) return true;
  std::cerr << "tessaly-run: " << shown << ": line " << script.error->line << ": "
            << script.error->reason << '\n';
  return false;
}

std::optional<std::string> OutputClash(const Arguments& a) {
  const RoleOfFile inputs[] = {{a.restore ? "the saved game" : "the world", a.world},
                               {"the key script", a.keysFile},
                               {"the recording", a.replayFile},
                               {"the expected state", a.checkStateFile},
                               {"the state file", a.loadStateFile}};
  const RoleOfFile outputs[] = {{"--save", a.saveFile},     {"--state", a.stateFile},
                                {"--record", a.recordFile}, {"--save-state", a.saveStateFile},
                                {"--wav", a.wavFile},       {"--screenshot", a.screenshotFile}};
  for (std::size_t o = 0; o < std::size(outputs); ++o) {
    const RoleOfFile& output = outputs[o];
    if (!NamesAFile(output.name)) continue;
    for (const RoleOfFile& input : inputs)
      if (NamesAFile(input.name) && IsSameFile(output.name, input.name))
        return output.role + " " + output.name + " is " + input.role +
               " this run reads; a run never writes over what it reads";
    for (std::size_t later = o + 1; later < std::size(outputs); ++later)
      if (NamesAFile(outputs[later].name) && IsSameFile(output.name, outputs[later].name))
        return output.role + " and " + outputs[later].role + " both name " + output.name +
               "; each output needs a file of its own";
  }
  return std::nullopt;
}

}  // namespace tessaly::run
