// tessaly-run: plays a world without a window, driven by a key script, and writes the
// final state, a screenshot, a saved game and the sounds it played.
#include <sys/resource.h>

#include <iostream>

#include "arguments.h"
#include "command_line/command_line.h"
#include "headless/key_script.h"
#include "replay.h"
#include "run_files.h"
#include "session.h"

namespace {

constexpr int kNotLoaded = 1;
constexpr int kDiffers = 1;

}  // namespace

int main(int argc, char** argv) {
  using namespace tessaly;
  run::Arguments arguments;
  if (const auto status = run::ReadArguments(argc, argv, arguments)) return *status;
  KeyScript script;
  if (!arguments.replayFile.empty() && !run::ReadReplay(arguments, script)) return kNotLoaded;
  // Only once the recording is read is its world known.
  if (const auto clash = run::OutputClash(arguments)) {
    std::cerr << "tessaly-run: " << *clash << '\n';
    return tools::kBadArguments;
  }
  if (!arguments.keysFile.empty() && !run::ReadKeyScript(arguments.keysFile, script))
    return tools::kBadArguments;
  run::Session session(arguments);
  if (!session.Load()) return kNotLoaded;
  session.Play(script);
  const bool written = session.WriteOutputs();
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
