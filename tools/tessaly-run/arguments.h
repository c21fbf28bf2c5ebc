// The command line of tessaly-run.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "png/picture_file.h"
#include "state/game_state.h"

namespace tessaly::run {

struct Arguments {
  std::string world;
  bool restore = false;
  std::string keysFile;  // "-" for standard input, empty for none
  long ticks = 0;
  // The closing ticks hold keys drawn from a random stream seeded by `seed` instead of none.
  bool randomKeys = false;
  std::uint64_t seed = 1;
  bool noSound = false;
  bool reportMemory = false;  // print the peak resident size at the end
  std::string stateFile;      // "-" for standard output
  std::string screenshotFile;
  PictureFormat screenshotFormat = PictureFormat::Bmp;
  std::string saveFile;
  std::string wavFile;         // the sounds of the run, rendered
  std::string recordFile;      // write the run's recording here
  std::string replayFile;      // play this recording instead of a key script
  bool force = false;          // play a recording whose world's bytes changed
  HintFlags hintsShown;        // the recording's hints already shown as it began
  std::string checkStateFile;  // the state the run must end in
  std::string loadStateFile;   // a state file to play on from, once the world is loaded
  std::string saveStateFile;   // write the end state as a state file
  // The state file's bytes a recording's game began from, once the world is loaded.
  std::vector<std::uint8_t> startState;
};

// Reads the command line into `arguments`. nullopt when the run is to go on, else the exit
// status: 0 after --help or --version, 2 after a bad argument (reported on standard error).
std::optional<int> ReadArguments(int argc, char** argv, Arguments& arguments);

}  // namespace tessaly::run
