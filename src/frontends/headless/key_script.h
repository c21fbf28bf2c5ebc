// The key script of the headless runner: one step a line.
//
//   COUNT KEYS    hold KEYS down for COUNT game ticks; KEYS is "-" or names joined by "+",
//                 a name after "!" let go and pressed anew as the step starts
//   answer PATH   the answer of the next file dialog
//   cheat TEXT    text typed into the cheat console that kp0 opened, then Enter
//
// "#" starts a comment; blank lines are skipped.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tessaly {

struct KeyStep {
  enum class Kind { Hold, Answer, Cheat };
  Kind kind = Kind::Hold;
  long count = 0;         // Hold: game ticks
  std::vector<int> keys;  // Hold: virtual-key codes
  std::string text;       // Answer: the path; Cheat: the typed text
  int line = 0;           // line number in the script, from 1
  // Hold: keys of `keys` released and pressed again as the step starts, though the step
  // before held them: a second press that the game tells from a key held on.
  std::vector<int> again = {};
};

struct KeyScriptError {
  int line = 0;
  std::string reason;
};

struct KeyScript {
  std::vector<KeyStep> steps;
  std::optional<KeyScriptError> error;
};

KeyScript ParseKeyScript(std::string_view text);
// The virtual-key code of a key name ("left", "shift", "kp0", "a" .. "z"), or nullopt.
std::optional<int> KeyCodeOfName(std::string_view name);

}  // namespace tessaly
