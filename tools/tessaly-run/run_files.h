// The files a run reads, each within a size fit for its kind, and the rule that a run writes
// no output over one of them, nor two outputs to one file.
#pragma once

#include <optional>
#include <string>

#include "arguments.h"
#include "headless/key_script.h"
#include "play/safe_files.h"

namespace tessaly::run {

// A world or saved game, read whole for the hash a recording keeps of it; the game itself
// reads no more than its boards can fill.
ReadRule WorldRule(bool restore);
ReadRule RecordingRule();
// The expected state of --check-state.
ReadRule StateRule();
// A state file of --load-state.
ReadRule StateFileRule();

// Reads the key script of --keys ("-" for standard input) into `script`. False after a
// message on standard error: it cannot be read as a key script, or a line is wrong.
bool ReadKeyScript(const std::string& name, KeyScript& script);

// Why the outputs asked for cannot be written: one names a file the run reads, or two name
// one file. Nothing when each has a file of its own.
std::optional<std::string> OutputClash(const Arguments& arguments);

}  // namespace tessaly::run
