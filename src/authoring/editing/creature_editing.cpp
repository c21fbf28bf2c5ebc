/*
 * Changes the record or the program of one live creature. Each change checks its slots first,
 * keeps the board before writing to it and ends with CheckLimits, which puts the board back if it
 * is past a limit. Sharing is not stored as a link: creatures share a program when their element
 * and text are equal, so binding copies the text.
 */
#include "editing/creature_editing.h"

#include "editing/creature_fields.h"
#include "editing/document_change.h"
#include "format/catalogue.h"

namespace tessaly::editing {
namespace {

Status CheckSlot(const WorldDocument& document, int board, int slot) {
  // The board has to be checked first, since its number indexes the creatures on the next line.
  // Boards and slots count from 1, the arrays from 0.
  if (Status checked = CheckBoard(document, board); !checked) return checked;
  if (IsSlotNumber(slot) && !document.game().creatures[board - 1][slot - 1].Dead) return {};
  return Failure{"there is no creature " + std::to_string(slot) + " on board " +
                 std::to_string(board)};
}

void PutProgram(Creature& c, const std::string& text) {
  c.Code = text;
  c.Length = static_cast<std::int16_t>(text.size());
  c.Pointer = c.Currentinst = 0;
}

}  // namespace

Status SetCreature(WorldDocument& document, int board, int slot, const Creature& fields) {
  if (Status checked = CheckSlot(document, board, slot); !checked) return checked;
  DocumentChange change(document, "Change creature");
  change.Keep(board);
  Creature& c = change.game.creature(board, slot);
  // Starts from the caller's fields, then takes back from the present record what this edit may
  // not change. Dead is forced to false, so a creature cannot be removed this way.
  Creature changed = fields;
  changed.Xloc = changed.NewXloc = c.Xloc;
  changed.Yloc = changed.NewYloc = c.Yloc;
  changed.UnderID = c.UnderID;
  changed.UnderColor = c.UnderColor;
  changed.ID = c.ID;
  changed.Number = c.Number;
  changed.Dead = false;
  changed.Harmful = c.Harmful;
  // Derived from the text, whatever length the caller's fields hold.
  changed.Length = static_cast<std::int16_t>(changed.Code.size());
  // A bullet holds its direction twice, as a step and as Walkdirection; the second is derived from
  // the first so that they agree.
  if (changed.ID == kBullet) changed.Walkdirection = DirectionOfStep(changed.Xstep, changed.Ystep);
  c = std::move(changed);
  return change.CheckLimits(board);
}

Status SetProgram(WorldDocument& document, int board, int slot, const std::string& text,
                  bool sharers) {
  if (Status checked = CheckSlot(document, board, slot); !checked) return checked;
  if (!HasProgram(static_cast<std::uint8_t>(document.game().creatures[board - 1][slot - 1].ID)))
    return Failure{"only objects and scrolls have a program"};
  const std::string program = ProgramText(text);
  // The sharers must be found before the text changes: afterwards the slot's own text would differ
  // from theirs and none would match.
  const std::vector<int> others =
      sharers ? ProgramSharers(document, board, slot) : std::vector<int>{};
  DocumentChange change(document, "Change program");
  change.Keep(board);
  PutProgram(change.game.creature(board, slot), program);
  for (int other : others) PutProgram(change.game.creature(board, other), program);
  return change.CheckLimits(board);
}

Status BindProgram(WorldDocument& document, int board, int slot, int toSlot) {
  if (Status checked = CheckSlot(document, board, slot); !checked) return checked;
  if (Status checked = CheckSlot(document, board, toSlot); !checked) return checked;
  const auto& slots = document.game().creatures[board - 1];
  if (!HasProgram(static_cast<std::uint8_t>(slots[slot - 1].ID)) ||
      !HasProgram(static_cast<std::uint8_t>(slots[toSlot - 1].ID)))
    return Failure{"only objects and scrolls have a program"};
  const std::string program = slots[toSlot - 1].Code;
  DocumentChange change(document, "Bind program");
  change.Keep(board);
  PutProgram(change.game.creature(board, slot), program);
  return change.CheckLimits(board);
}

std::vector<int> ProgramSharers(const WorldDocument& document, int board, int slot) {
  std::vector<int> sharers;
  // A slot without a live creature gives an empty list here, not a failure.
  if (!CheckSlot(document, board, slot)) return sharers;
  const auto& slots = document.game().creatures[board - 1];
  const Creature& own = slots[slot - 1];
  if (own.Code.empty() || !HasProgram(static_cast<std::uint8_t>(own.ID))) return sharers;
  for (int s = 1; s <= kSlotCount; ++s) {
    const Creature& c = slots[s - 1];
    if (s != slot && !c.Dead && c.ID == own.ID && c.Code == own.Code) sharers.push_back(s);
  }
  return sharers;
}

std::string ProgramText(const std::string& typed) {
  std::string text;
  text.reserve(typed.size());
  for (std::size_t i = 0; i < typed.size(); ++i) {
    // Skips the "\r" of a "\r\n", and the "\n" after it then becomes the "\r", so "a\r\nb" ends as
    // "a\rb". A lone "\r" passes unchanged.
    if (typed[i] == '\r' && i + 1 < typed.size() && typed[i + 1] == '\n') continue;
    text.push_back(typed[i] == '\n' ? '\r' : typed[i]);
  }
  return text;
}

}  // namespace tessaly::editing
