// The game state as JSON, as the headless runner writes it: the counters, the current
// board's tiles and creatures, the message boxes shown and the sounds started. A key that
// shows a field of the game's records is that field's name as the records spell it; a key
// for what the runner adds is lower camel case (docs/state-json.md). Runs are compared
// byte for byte, so keys, their order and the layout stay as they are.
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "headless/headless.h"

namespace tessaly {

struct Game;

// A JSON string literal in plain ASCII. Every other byte is written as a \uXXXX escape of
// the character code page 437 shows for it (as the screen does), except code 0 and the
// line ends CR and LF, which stay \u0000, \u000d and \u000a.
std::string JsonString(std::string_view text);

struct RunRecord {
  const std::vector<RecordedMessageBox>* messageBoxes = nullptr;
  const std::vector<std::pair<long, int>>* sounds = nullptr;  // [tick, code]
};

std::string StateJson(Game& game, const RunRecord& record);

}  // namespace tessaly
