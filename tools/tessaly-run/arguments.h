// The command line of tessaly-run.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "png/picture_file.h"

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
  std::string wavFile;  // the sounds of the run, rendered
};

inline constexpr const char* kUsage =
    "usage: tessaly-run WORLD [--restore] [--keys FILE] [--ticks N] [--random-keys] [--seed N]\n"
    "                   [--no-sound] [--state FILE] [--screenshot FILE] [--save FILE]\n"
    "                   [--wav FILE] [--report-memory]\n";

struct ParsedArguments {
  Arguments arguments;
  std::optional<std::string> error;
};

ParsedArguments ParseArguments(const std::vector<std::string>& words);

}  // namespace tessaly::run
