// Label messages between objects.
#include "script/messaging.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <string>

#include "script/labels.h"
#include "script/script_run.h"
#include "script/text_reading.h"
#include "world/game.h"

namespace tessaly {

namespace {

// Letter case aside, without copying either text: a crowded board compares every
// program's opening with every message sent.
bool EqualIgnoringCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i)
    if (UpperAscii(a[i]) != UpperAscii(b[i])) return false;
  return true;
}

bool StartsWithIgnoringCase(std::string_view text, std::string_view prefix) {
  return text.size() >= prefix.size() && EqualIgnoringCase(text.substr(0, prefix.size()), prefix);
}

// The name:label part of a message text: from its second character, as long as what
// follows its first blank.
std::string_view MessagePart(std::string_view text) {
  if (text.size() < 2) return {};
  const auto blank = text.find(' ');
  if (blank == std::string_view::npos) return text.substr(1);
  return text.substr(1, text.size() - blank - 1);
}

// Objects are addressed by the "@name" that opens their program.
bool IsAddressed(const Creature& creature, std::string_view name) {
  const std::string_view code = creature.Code;
  return !code.empty() && code[0] == '@' && StartsWithIgnoringCase(code.substr(1), name);
}

// Where the label line lies in the object's own program, or nullopt; the pointer is left
// as it was.
constexpr std::int32_t kNotFound = std::numeric_limits<std::int32_t>::min();
std::int32_t FindOwnLabel(Game& game, int slot, std::string_view label) {
  Creature& self = game.creature(game.state.CurrentBoard, slot);
  const std::int32_t kept = self.Pointer;
  self.Pointer = kNotFound;
  JumpToLabel(game, game.state.CurrentBoard, slot, label);
  const std::int32_t found = self.Pointer;
  self.Pointer = kept;
  return found;
}

}  // namespace

void SendLabel(Game& game, std::string_view text, int sender) {
  const std::string_view message = MessagePart(text);
  const auto colon = message.find(':');
  if (colon == std::string_view::npos) return;
  const std::string_view label = message.substr(colon);
  const std::string_view name = message.substr(0, colon);
  const bool toAll = EqualIgnoringCase(name, "ALL");

  // Delivery only moves pointers; nothing runs here, so messages never nest.
  const int board = game.state.CurrentBoard;
  const int last = std::min<int>(game.board(board).CreatureCount, kSlotCount);
  for (int slot = 2; slot <= last; ++slot) {
    const Creature& receiver = game.creature(board, slot);
    if (slot == sender || receiver.P2 != 0) continue;
    if (toAll || IsAddressed(receiver, name)) JumpToLabel(game, board, slot, label);
  }

  if (!IsSlotNumber(sender)) return;
  Creature& self = game.creature(board, sender);
  if (!EqualIgnoringCase(self.Name, name)) return;
  const std::int32_t before = self.Pointer;
  JumpToLabel(game, board, sender, label);
  // The sender carries on from the label in this same run.
  if (self.Pointer != before) game.script.AdvanceLine = false;
}

void CommandSend(ScriptRun& run) {
  if (run.line.find(':') != std::string::npos) {
    // "#send " is five characters; what is left starts with the blank before the name.
    SendLabel(run.game,
              std::string_view(run.line).substr(std::min<std::size_t>(5, run.line.size())),
              run.slot);
    return;
  }
  JumpToLabel(run.game, run.game.state.CurrentBoard, run.slot,
              ":" + std::string(CommandRest(run.line)));
  // Found or not, the object goes on from where the pointer is: a missing label keeps it on
  // this line.
  run.game.script.AdvanceLine = false;
}

void CommandZap(ScriptRun& run) {
  Creature& self = run.self();
  const std::int32_t found =
      FindOwnLabel(run.game, run.slot, ":" + std::string(CommandRest(run.line)));
  if (found != kNotFound) self.Code[static_cast<std::size_t>(found)] = '\'';
}

void CommandRestore(ScriptRun& run) {
  Creature& self = run.self();
  const std::string zapped = "'" + std::string(CommandRest(run.line));
  // Every zapped line of the label comes back; each pass turns one "'" into ":", so the
  // loop ends.
  do {
    const std::int32_t found = FindOwnLabel(run.game, run.slot, zapped);
    if (found == kNotFound) break;
    self.Code[static_cast<std::size_t>(found)] = ':';
  } while (self.Code.find(zapped) != std::string::npos);
}

}  // namespace tessaly
