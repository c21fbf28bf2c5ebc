// The game state as JSON, as the headless runner writes it: the counters, the current
// board's tiles and creatures, the message boxes shown and the sounds started.
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "headless/headless.h"

namespace tessaly {

struct Game;

// A JSON string literal. Control characters and bytes of 128 and above are written as
// \u00XX, the byte taken as its code page value, so any text gives valid JSON.
std::string JsonString(std::string_view text);

struct RunRecord {
  const std::vector<RecordedMessageBox>* messageBoxes = nullptr;
  const std::vector<std::pair<long, int>>* sounds = nullptr;  // [tick, code]
};

std::string StateJson(Game& game, const RunRecord& record);

}  // namespace tessaly
