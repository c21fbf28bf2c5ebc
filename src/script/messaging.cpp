// Label messages between objects.
#include "script/messaging.h"

#include <algorithm>
#include <string>

#include "script/labels.h"
#include "script/script_run.h"
#include "world/game.h"

namespace tessaly {

namespace {

std::string Uppered(std::string_view text) {
  std::string out(text);
  for (char& ch : out) {
    if (ch >= 'a' && ch <= 'z') ch = static_cast<char>(ch - 'a' + 'A');
  }
  return out;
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
bool IsAddressed(const Creature& creature, const std::string& target) {
  if (target == "@ALL") return true;
  return Uppered(std::string_view(creature.Code).substr(0, target.size())) == target;
}

}  // namespace

void SendLabel(Game& game, std::string_view text, int sender) {
  const std::string_view message = MessagePart(text);
  const auto colon = message.find(':');
  if (colon == std::string_view::npos) return;
  const std::string_view label = message.substr(colon);
  const std::string name = Uppered(message.substr(0, colon));
  const std::string target = "@" + name;

  const int board = game.state.CurrentBoard;
  const int last = std::min<int>(game.board(board).CreatureCount, kSlotCount);
  for (int slot = 2; slot <= last; ++slot) {
    const Creature& receiver = game.creature(board, slot);
    if (!IsAddressed(receiver, target) || receiver.P2 != 0 || slot == sender) continue;
    JumpToLabel(game, board, slot, label);
  }

  if (!IsSlotNumber(sender)) return;
  Creature& self = game.creature(board, sender);
  if (Uppered(self.Name) != name) return;
  const std::int32_t before = self.Pointer;
  JumpToLabel(game, board, sender, label);
  // The sender carries on from the label in this same run.
  if (self.Pointer != before) game.script.AdvanceLine = false;
}

// Placeholders until the messaging commands are built: each counts as a line.
void CommandSend(ScriptRun&) {}
void CommandZap(ScriptRun&) {}
void CommandRestore(ScriptRun&) {}

}  // namespace tessaly
