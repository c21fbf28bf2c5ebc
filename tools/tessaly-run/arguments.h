// The command line of tessaly-run.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace tessaly::run {

struct Arguments {
  std::string world;
  bool restore = false;
  std::string keysFile;  // "-" for standard input, empty for none
  long ticks = 0;
  std::uint64_t seed = 1;
  bool noSound = false;
  std::string stateFile;  // "-" for standard output
  std::string screenshotFile;
  bool screenshotPng = false;  // else a BMP
  std::string saveFile;
  std::string wavFile;  // the sounds of the run, rendered
};

inline constexpr const char* kUsage =
    "usage: tessaly-run WORLD [--restore] [--keys FILE] [--ticks N] [--seed N] [--no-sound]\n"
    "                   [--state FILE] [--screenshot FILE] [--save FILE] [--wav FILE]\n";

struct ParsedArguments {
  Arguments arguments;
  std::optional<std::string> error;
};

ParsedArguments ParseArguments(const std::vector<std::string>& words);

}  // namespace tessaly::run
