#include "arguments.h"

#include <iostream>

#include "command_line/command_line.h"

namespace tessaly::run {

namespace {

constexpr const char* kUsage =
    "usage: tessaly-run WORLD [--restore] [--keys FILE] [--ticks N] [--random-keys] [--seed N]\n"
    "                   [--no-sound] [--state FILE] [--screenshot FILE] [--save FILE]\n"
    "                   [--wav FILE] [--report-memory] [--record FILE]\n"
    "                   [--load-state FILE] [--save-state FILE]\n"
    "       tessaly-run --replay FILE [WORLD] [--force] [--check-state FILE] [outputs]\n";

void AddOptions(CLI::App& app, Arguments& a) {
  tools::AddFile(app, "WORLD", a.world, "the world file, or with --restore the saved game");
  app.add_flag("--restore", a.restore, "start the saved game at once, as Restore Game does");
  tools::AddFile(app, "--keys", a.keysFile,
                 "the key script, one step a line; - for standard input");
  tools::AddWholeNumber(app, "--ticks", a.ticks, "ticks to run after the key script", 0L);
  app.add_flag("--random-keys", a.randomKeys, "hold seeded random keys during those ticks");
  tools::AddWholeNumber(app, "--seed", a.seed,
                        "the seed of the game's random numbers and of the random keys (default 1)",
                        std::uint64_t{0});
  app.add_flag("--no-sound", a.noSound, "run as without a sound device");
  tools::AddFile(app, "--state", a.stateFile,
                 "write the game state as JSON; - for standard output");
  tools::AddPictureFile(app, "--screenshot", a.screenshotFile,
                        "write the final screen, .bmp or .png");
  tools::AddFile(app, "--save", a.saveFile, "write the game as a saved game");
  tools::AddFile(app, "--wav", a.wavFile, "write the run's sounds as a WAV file");
  app.add_flag("--report-memory", a.reportMemory, "print the peak resident memory at the end");
  tools::AddFile(app, "--record", a.recordFile, "write a recording of the run");
  tools::AddFile(app, "--load-state", a.loadStateFile,
                 "play on from a state file the desktop program saved in this world");
  tools::AddFile(app, "--save-state", a.saveStateFile,
                 "write the end state as a state file, as the desktop program keeps them");
  tools::AddFile(app, "--replay", a.replayFile,
                 "play a recording; WORLD, when given, stands in for the recorded path");
  app.add_flag("--force", a.force, "play a recording even when its world's bytes changed");
  tools::AddFile(app, "--check-state", a.checkStateFile,
                 "exit 1 with the first difference when the end state is not this one");
}

}  // namespace

std::optional<int> ReadArguments(int argc, char** argv, Arguments& arguments) {
  tools::CommandLine line("tessaly-run", "Plays a world without a window, from a key script.",
                          kUsage);
  AddOptions(line.app(), arguments);
  if (const auto status = line.Parse(argc, argv)) return status;
  if (arguments.world.empty() && arguments.replayFile.empty()) {
    std::cerr << "tessaly-run: WORLD is required (or --replay FILE)\n" << kUsage;
    return tools::kBadArguments;
  }
  if (!arguments.replayFile.empty() &&
      (!arguments.keysFile.empty() || arguments.ticks != 0 || arguments.randomKeys ||
       arguments.restore || !arguments.loadStateFile.empty())) {
    std::cerr << "tessaly-run: --replay takes its keys, ticks and world from the recording\n";
    return tools::kBadArguments;
  }
  arguments.screenshotFormat =
      PictureFormatOf(arguments.screenshotFile).value_or(PictureFormat::Bmp);
  return std::nullopt;
}

}  // namespace tessaly::run
