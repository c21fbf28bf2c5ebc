// The key script of the headless runner: one step a line.
//
//   COUNT KEYS    hold KEYS down for COUNT game ticks; KEYS is "-" or names joined by "+",
//                 a name after "!" let go and pressed anew as the step starts
//   answer PATH   the answer of the next file dialog
//   cheat TEXT    text typed into the cheat console that kp0 opened, then Enter
//   rewind N      go back N game ticks, as far as the last minute of play reaches
//   state-save S  keep the whole state in the slot S (a word) for this run
//   state-load S  put the state kept in slot S back, to play on from there
//
// "#" starts a comment; blank lines are skipped.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "headless/key_steps.h"

namespace tessaly {

struct KeyScriptError {
  int line = 0;
  std::string reason;
};

// The most bytes a key script may hold: 64 MB is some ten million steps, hours of play a
// tick at a time, and the steps it makes are packed in no more memory than the text.
inline constexpr std::size_t kMostKeyScriptBytes = std::size_t{64} << 20;

struct KeyScript {
  KeySteps steps;
  std::optional<KeyScriptError> error;
};

KeyScript ParseKeyScript(std::string_view text);
// The virtual-key code of a key name ("left", "shift", "kp0", "a" .. "z"), or nullopt.
std::optional<int> KeyCodeOfName(std::string_view name);

}  // namespace tessaly
