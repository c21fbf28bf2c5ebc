#include "replay.h"

#include <algorithm>
#include <iostream>

#include "headless/replay_file.h"
#include "run_files.h"

namespace tessaly::run {

namespace {

std::string_view LineAt(std::string_view text, std::size_t at) {
  const auto start = text.rfind('\n', at == 0 ? 0 : at - 1);
  const auto from = start == std::string_view::npos || at == 0 ? 0 : start + 1;
  return text.substr(from, text.find('\n', at) - from);
}

}  // namespace

bool ReadReplay(Arguments& arguments, KeyScript& script) {
  const auto text = ReadTextSafely(arguments.replayFile, RecordingRule());
  if (!text) {
    std::cerr << "tessaly-run: cannot read the recording " << arguments.replayFile << ": "
              << text.reason() << '\n';
    return false;
  }
  RecordingRead read = ReadRecording(*text);
  if (!read) {
    std::cerr << "tessaly-run: " << arguments.replayFile
              << " is not a playable recording: " << read.reason() << '\n';
    return false;
  }
  Recording& recording = *read;
  if (arguments.world.empty()) arguments.world = recording.world;
  const auto world = ReadTextSafely(arguments.world, WorldRule(recording.restored));
  if (!world) {
    std::cerr << "tessaly-run: cannot read the recorded world " << arguments.world << ": "
              << world.reason() << '\n';
    return false;
  }
  if (HashOfBytes(*world) != recording.worldHash) {
    std::cerr << "tessaly-run: the world " << arguments.world
              << " has changed since it was recorded"
              << (arguments.force ? "; playing it anyway\n" : " (--force plays it anyway)\n");
    if (!arguments.force) return false;
  }
  arguments.restore = recording.restored;
  arguments.seed = recording.seed;
  arguments.hintsShown = recording.hints;
  arguments.startState = std::move(recording.state);
  script.steps = std::move(recording.steps);
  return true;
}

bool StateMatches(const std::string& file, const std::string& state) {
  const auto expected = ReadTextSafely(file, StateRule());
  if (!expected) {
    std::cerr << "tessaly-run: cannot read the expected state " << file << ": " << expected.reason()
              << '\n';
    return false;
  }
  if (*expected == state) return true;
  std::size_t at = 0;
  while (at < expected->size() && at < state.size() && (*expected)[at] == state[at]) ++at;
  const std::string_view before(*expected), after(state);
  const auto line = 1 + std::count(before.begin(), before.begin() + at, '\n');
  std::cerr << "tessaly-run: the end state differs from " << file << " at line " << line
            << "\n  expected: " << LineAt(before, at) << "\n  found:    " << LineAt(after, at)
            << '\n';
  return false;
}

}  // namespace tessaly::run
