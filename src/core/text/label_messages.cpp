// Label messages between objects: delivery moves the receivers' program pointers.
#include "text/label_messages.h"

#include <algorithm>
#include <string>

#include "state/game.h"
#include "text/case_fold.h"
#include "text/labels.h"
#include "text/program_index.h"

namespace tessaly {

namespace {

// The name:label part of a message text: from its second character, as long as what
// follows its first blank.
std::string_view MessagePart(std::string_view text) {
  if (text.size() < 2) return {};
  const auto blank = text.find(' ');
  if (blank == std::string_view::npos) return text.substr(1);
  return text.substr(1, text.size() - blank - 1);
}

// Objects are addressed by the "@name" that opens their program. Every send looks at every
// program's opening, so this is kept tight: `foldedName` is already in upper case, and the
// likeliest difference, the end of the name (guard1, guard2), is compared first, before
// even the "@".
bool IsAddressed(const std::string& code, std::string_view foldedName) {
  const std::size_t n = foldedName.size();
  if (code.size() <= n) return false;
  const char* opening = code.data();
  if (n > 0 && FoldCase(opening[n]) != foldedName[n - 1]) return false;
  if (opening[0] != '@') return false;
  for (std::size_t i = n - (n > 0 ? 1 : 0); i > 0; --i)
    if (FoldCase(opening[i]) != foldedName[i - 1]) return false;
  return true;
}

}  // namespace

std::optional<LabelMessage> ReadLabelMessage(std::string_view text) {
  const std::string_view message = MessagePart(text);
  const auto colon = message.find(':');
  if (colon == std::string_view::npos) return std::nullopt;
  return LabelMessage{message.substr(0, colon), message.substr(colon)};
}

bool IsAddressedTo(std::string_view code, std::string_view name) {
  return code.size() > name.size() && code.front() == '@' &&
         StartsWithIgnoringCase(code.substr(1), name);
}

void SendLabel(Game& game, std::string_view text, int sender) {
  const auto message = ReadLabelMessage(text);
  if (!message) return;
  const std::string_view label = message->label;
  const std::string_view name = message->name;
  const bool toAll = message->ToAll();
  std::string foldedName(name);
  for (char& ch : foldedName) ch = FoldCase(ch);

  // Delivery only moves pointers; nothing runs here, so messages never nest.
  const int board = game.state.CurrentBoard;
  const int last = std::min<int>(game.board(board).CreatureCount, kSlotCount);
  auto& slots = game.creatures[board - 1];
  const auto deliver = [&](int slot) {
    if (slot != sender && slots[slot - 1].P2 == 0) JumpToLabel(game, board, slot, label);
  };
  if (toAll || !ForEachAddressed(game, foldedName, last, deliver)) {
    for (int slot = 2; slot <= last; ++slot)
      if (toAll || IsAddressed(slots[slot - 1].Code, foldedName)) deliver(slot);
  }

  if (!IsSlotNumber(sender)) return;
  Creature& self = game.creature(board, sender);
  if (!EqualIgnoringCase(self.Name, name)) return;
  const std::int32_t before = self.Pointer;
  JumpToLabel(game, board, sender, label);
  // The sender carries on from the label in this same run.
  if (self.Pointer != before) game.script.AdvanceLine = false;
}

}  // namespace tessaly
