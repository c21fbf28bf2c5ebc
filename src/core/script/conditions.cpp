// The "if" command and its conditions.
#include "script/conditions.h"

#include <optional>
#include <string>

#include "format/catalogue.h"
#include "rules/passability.h"
#include "script/condition_words.h"
#include "script/continuation.h"
#include "script/script_run.h"
#include "state/game.h"
#include "text/case_fold.h"
#include "text/directions.h"
#include "text/flags.h"
#include "text/text_reading.h"

namespace tessaly {

namespace {

bool Alligned(Game& game, const Creature& self) {
  const Creature& player = game.player();
  return self.Xloc == player.Xloc || self.Yloc == player.Yloc;
}

// "any": nullopt when the words name no element, which makes both forms false.
std::optional<bool> AnyOnBoard(Game& game, ConditionWords& words) {
  int colour = -1;
  const std::string_view word = words.Take();
  int element = LookUpElement(word);
  if (element < 0) {
    colour = LookUpColour(word);
    // Only a colour word lets the next word name the element.
    if (colour < 0) return std::nullopt;
    element = LookUpElement(words.Take());
    if (element < 0) return std::nullopt;
  }
  const Board& board = game.current();
  for (int y = 1; y <= kPlayHeight; ++y) {
    for (int x = 1; x <= kPlayWidth; ++x) {
      if (board.ElementGrid(x, y) != element) continue;
      if (colour < 0 || (board.ColorGrid(x, y) & 0x0F) == colour) return true;
    }
  }
  return false;
}

// "blocked": nullopt when the direction is idle, which makes both forms false.
std::optional<bool> Blocked(Game& game, int slot, ConditionWords& words, int& direction) {
  direction = ParseDirection(game, slot, words.Take());
  if (direction == kIdle) return std::nullopt;
  const Creature& self = game.creature(game.state.CurrentBoard, slot);
  const Step step = StepOfDirection(direction);
  return CanMoveTo(game, self.Xloc + step.dx, self.Yloc + step.dy, kObject, game.state.CurrentBoard,
                   0) != 0;
}

bool Contact(Game& game, const Creature& self) {
  const Board& board = game.current();
  return board.ElementGrid(self.Xloc, self.Yloc - 1) == kPlayer ||
         board.ElementGrid(self.Xloc, self.Yloc + 1) == kPlayer ||
         board.ElementGrid(self.Xloc - 1, self.Yloc) == kPlayer ||
         board.ElementGrid(self.Xloc + 1, self.Yloc) == kPlayer;
}

// Reads and tests the condition after "not"; the flag form tests the word itself.
bool NegatedHolds(ScriptRun& run, ConditionWords& words) {
  Game& game = run.game;
  const std::string_view word = words.Take();
  switch (ConditionKeywordOf(word)) {
    case ConditionKeyword::kAlligned:
      return !Alligned(game, run.self());
    case ConditionKeyword::kContact:
      return !Contact(game, run.self());
    case ConditionKeyword::kNot:
      return false;
    case ConditionKeyword::kAny: {
      const auto any = AnyOnBoard(game, words);
      return any && !*any;
    }
    case ConditionKeyword::kBlocked: {
      int direction = kIdle;
      const auto blocked = Blocked(game, run.slot, words, direction);
      if (direction == kSouth) words.TakeThen();
      return blocked && !*blocked;
    }
    case ConditionKeyword::kFlag:
      break;
  }
  return !FlagIsSet(game.state, word);
}

bool Holds(ScriptRun& run, std::string_view text, ConditionWords& words) {
  Game& game = run.game;
  const std::string_view word = words.Take();
  switch (ConditionKeywordOf(word)) {
    case ConditionKeyword::kAlligned:
      return Alligned(game, run.self());
    case ConditionKeyword::kContact:
      words.TakeThen();
      return Contact(game, run.self());
    case ConditionKeyword::kNot:
      return NegatedHolds(run, words);
    case ConditionKeyword::kAny:
      return AnyOnBoard(game, words).value_or(false);
    case ConditionKeyword::kBlocked: {
      int direction = kIdle;
      const auto blocked = Blocked(game, run.slot, words, direction);
      if (direction == kSouth || direction == kEast) words.TakeThen();
      return blocked.value_or(false);
    }
    case ConditionKeyword::kFlag:
      break;
  }
  return !text.empty() && FlagIsSet(game.state, word);
}

}  // namespace

void CommandIf(ScriptRun& run) {
  // The condition's words lie in the argument text only when a blank follows the command
  // word; a bare "#if" has nothing to test and nothing to run.
  if (ArgumentOffset(run) == std::string_view::npos) return;
  const std::string_view text = CommandRest(run.line);
  ConditionWords words(text);
  if (!Holds(run, text, words)) return;
  ContinueAt(run, words.Used());
}

}  // namespace tessaly
