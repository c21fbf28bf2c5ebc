// The recordings of tessaly-run: reading one to play, and holding the end state against the
// one expected.
#pragma once

#include <string>

#include "arguments.h"
#include "headless/key_script.h"

namespace tessaly::run {

// Reads the recording of --replay into `arguments` (world, restore, seed) and `script`.
// False after a message on standard error: the recording or its world cannot be read, the
// recording is damaged, or its world's bytes changed and --force was not given.
bool ReadReplay(Arguments& arguments, KeyScript& script);
// True when `state` is the state in `file`; else prints why it cannot be read or the first
// difference.
bool StateMatches(const std::string& file, const std::string& state);

}  // namespace tessaly::run
