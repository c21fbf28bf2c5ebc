// Label messages between objects.
#pragma once

#include <string_view>

namespace tessaly {

struct Game;

// Sends the message in `text` ("#send name:label" from its blank on) from slot `sender` of
// the current board: every object addressed jumps to the label; nothing runs here.
void SendLabel(Game& game, std::string_view text, int sender);

}  // namespace tessaly
