// tessaly-run: plays a world without a window, driven by a key script, and writes the
// final state, a screenshot, a saved game and the sounds it played.
#include <sys/resource.h>

#include <fstream>
#include <iostream>
#include <iterator>
#include <sstream>

#include "arguments.h"
#include "command_line/command_line.h"
#include "headless/key_script.h"
#include "replay.h"
#include "session.h"

namespace {

constexpr int kNotLoaded = 1;
constexpr int kDiffers = 1;

bool ReadKeyFile(const std::string& name, std::string& text) {
  if (name == "-") {
    text.assign(std::istreambuf_iterator<char>(std::cin), {});
    return true;
  }
  std::ifstream file(name, std::ios::binary);
  if (!file) return false;
  text.assign(std::istreambuf_iterator<char>(file), {});
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  using namespace tessaly;
  run::Arguments arguments;
  if (const auto status = run::ReadArguments(argc, argv, arguments)) return *status;
  KeyScript script;
  if (!arguments.replayFile.empty() && !run::ReadReplay(arguments, script)) return kNotLoaded;
  if (!arguments.keysFile.empty()) {
    std::string text;
    if (!ReadKeyFile(arguments.keysFile, text)) {
      std::cerr << "tessaly-run: cannot read the key script " << arguments.keysFile << '\n';
      return tools::kBadArguments;
    }
    script = ParseKeyScript(text);
    if (script.error) {
      std::cerr << "tessaly-run: " << arguments.keysFile << ": line " << script.error->line << ": "
                << script.error->reason << '\n';
      return tools::kBadArguments;
    }
  }
  run::Session session(arguments);
  if (!session.Load()) return kNotLoaded;
  session.Play(script);
  bool written = session.WriteOutputs();
  if (!arguments.recordFile.empty())
    written = run::WriteRecording(arguments.recordFile, session.recording()) && written;
  if (!arguments.checkStateFile.empty() &&
      !run::StateMatches(arguments.checkStateFile, session.StateText()))
    return kDiffers;
  if (arguments.reportMemory) {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    std::cerr << "tessaly-run: peak resident size " << usage.ru_maxrss << " KB\n";
  }
  return written ? 0 : kNotLoaded;
}
