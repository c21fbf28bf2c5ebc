// The "if" command and its conditions.
#include "script/conditions.h"

#include <algorithm>
#include <optional>
#include <string>

#include "format/catalogue.h"
#include "rules/passability.h"
#include "script/continuation.h"
#include "script/script_run.h"
#include "state/game.h"
#include "text/case_fold.h"
#include "text/directions.h"
#include "text/flags.h"
#include "text/text_reading.h"

namespace tessaly {

namespace {

// Keywords are compared with letter case aside.
bool IsWord(std::string_view word, std::string_view keyword) {
  return EqualIgnoringCase(word, keyword);
}

// The words of a condition. Unlike other word lists nothing is appended, so a word at the
// very end of the line reads as empty, and taking a word always uses up one character more.
class ConditionWords {
 public:
  explicit ConditionWords(std::string_view text) : text_(text) {}
  std::string_view Take() {
    const auto blank = text_.find(' ', used_);
    std::string_view word;
    if (blank != std::string_view::npos) word = text_.substr(used_, blank - used_);
    used_ = std::min(text_.size(), used_ + word.size() + 1);
    return word;
  }
  // A following "then " is used up with the condition's own words.
  void TakeThen() {
    const std::string_view next = text_.substr(used_);
    if (next.size() >= 5 && IsWord(next.substr(0, 5), "then ")) used_ += 5;
  }
  std::size_t Used() const { return used_; }

 private:
  std::string_view text_;
  std::size_t used_ = 0;
};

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
  if (IsWord(word, "alligned")) return !Alligned(game, run.self());
  if (IsWord(word, "contact")) return !Contact(game, run.self());
  if (IsWord(word, "not")) return false;
  if (IsWord(word, "any")) {
    const auto any = AnyOnBoard(game, words);
    return any && !*any;
  }
  if (IsWord(word, "blocked")) {
    int direction = kIdle;
    const auto blocked = Blocked(game, run.slot, words, direction);
    if (direction == kSouth) words.TakeThen();
    return blocked && !*blocked;
  }
  return !FlagIsSet(game.state, word);
}

bool Holds(ScriptRun& run, std::string_view text, ConditionWords& words) {
  Game& game = run.game;
  const std::string_view word = words.Take();
  if (IsWord(word, "alligned")) return Alligned(game, run.self());
  if (IsWord(word, "contact")) {
    words.TakeThen();
    return Contact(game, run.self());
  }
  if (IsWord(word, "not")) return NegatedHolds(run, words);
  if (IsWord(word, "any")) return AnyOnBoard(game, words).value_or(false);
  if (IsWord(word, "blocked")) {
    int direction = kIdle;
    const auto blocked = Blocked(game, run.slot, words, direction);
    if (direction == kSouth || direction == kEast) words.TakeThen();
    return blocked.value_or(false);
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
