// Label messages between objects.
#pragma once

#include <optional>
#include <string_view>

#include "text/case_fold.h"

namespace tessaly {

struct Game;

// What a message text names: the receivers' name ("all" for every object) and the label,
// its ":" included. Views into the text.
struct LabelMessage {
  std::string_view name;
  std::string_view label;
  bool ToAll() const { return EqualIgnoringCase(name, "ALL"); }
};
// The message of a "name:label" text as SendLabel reads it; nullopt when it holds no ":"
// there, and so is delivered to no one.
[[nodiscard]] std::optional<LabelMessage> ReadLabelMessage(std::string_view text);
// Whether a message to `name` reaches a program: its opening is "@" and the name, letter
// case aside.
bool IsAddressedTo(std::string_view code, std::string_view name);

// Sends the message in `text` ("#send name:label" from its blank on) from slot `sender` of
// the current board: every object addressed jumps to the label; nothing runs here.
void SendLabel(Game& game, std::string_view text, int sender);

}  // namespace tessaly
