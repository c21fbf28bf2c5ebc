// Running an object's program for one turn.
#include "script/interpreter.h"

#include "display/board_view.h"
#include "display/scroll_window.h"
#include "display/status_line.h"
#include "script/command_dispatch.h"
#include "script/flow_commands.h"
#include "script/script_run.h"
#include "state/game.h"
#include "text/case_fold.h"
#include "text/program_index.h"
#include "text/program_lines.h"
#include "text/text_reading.h"

namespace tessaly {

namespace {

constexpr int kLinesPerTurn = 10;

// Takes the next line; false when the program is finished.
bool ReadNextLine(ScriptRun& run) {
  Creature& self = run.self();
  const ProgramIndex* index = IndexOf(run.game, run.game.state.CurrentBoard, run.slot);
  const auto read = ViewIndexedLine(self.Code, index, self.Pointer);
  if (!read) return false;
  // Copied into the run's own buffer, which keeps its capacity from line to line.
  run.line.assign(read->text);
  run.lineLength = static_cast<std::int32_t>(run.line.size());
  run.hashAdded = false;
  run.game.script.AdvanceLine = true;
  run.reuseLine = false;
  bool continuation = !read->atLineStart && !run.line.empty();
  if (self.ThenPending) {
    self.ThenPending = false;
    if (StartsWithIgnoringCase(run.line, "then")) {
      self.Pointer += 5;
      self.ThenPending = true;
      run.game.script.AdvanceLine = false;
      run.line.clear();
      return true;
    }
    continuation = true;
  }
  // The rest of a line is a command unless it is another kind of line.
  if (continuation && !StartsWithLineKind(run.line)) {
    run.line.insert(0, 1, '#');
    run.hashAdded = true;
  }
  return true;
}

void CollectText(ScriptRun& run) {
  if (run.message.empty()) {
    run.message = run.line;
  } else {
    run.message += '\r';
    run.message += run.line;
  }
}

void ExecuteLine(ScriptRun& run) {
  const char kind = run.line.empty() ? '\0' : run.line.front();
  switch (kind) {
    case ':':
    case '\'':
      --run.counter;
      break;
    case '@':
      run.self().Name = run.line.substr(1);
      --run.counter;
      break;
    case '#':
      RunCommandLine(run);
      break;
    case '?':
      RunTryStepToken(run);
      break;
    case '/':
      RunStepToken(run);
      break;
    default:
      CollectText(run);
      if (!run.line.empty()) --run.counter;
      break;
  }
}

// True when what the line placed took the slot of the run's own creature, which the line
// killed: the slot's new occupant has nothing to do with this run.
bool SlotRefilled(const ScriptRun& run, int id) {
  const Creature& self = run.self();
  return !self.Dead && (self.ID != id || self.Code.empty());
}

// After the line: advance, count, and tell whether another pass follows.
bool FinishLine(ScriptRun& run, int id) {
  if (SlotRefilled(run, id)) return false;
  Creature& self = run.self();
  if (run.game.script.AdvanceLine) self.Pointer += run.lineLength + 1;
  if (!self.ThenPending) ++run.counter;
  if (self.Dead) return false;
  return (!run.stop && run.counter < kLinesPerTurn) || self.ThenPending;
}

void ShowCollectedText(ScriptRun& run) {
  if (run.message.empty()) return;
  Game& game = run.game;
  if (run.message.find('\r') == std::string::npos) {
    ShowMessage(game, run.message, 20);
  } else {
    game.scroll.ScrollTitle = run.self().Name;
    game.scroll.ScrollOwner = static_cast<std::uint8_t>(run.slot);
    game.scroll.scrollOwnerBoard = game.state.CurrentBoard;
    ShowTextWindow(game, run.message, 0);
  }
  run.message.clear();
}

}  // namespace

void RunObjectScript(Game& game, int slot) {
  if (!IsBoardNumber(game.state.CurrentBoard) || !IsSlotNumber(slot)) return;
  ScriptRun run(game, slot);
  const int id = run.self().ID;
  run.self().ThenPending = false;
  for (;;) {
    if (!run.reuseLine && !ReadNextLine(run)) break;
    ExecuteLine(run);
    if (!FinishLine(run, id)) break;
  }
  ShowCollectedText(run);
  if (run.redrawOwnTile) {
    const Creature& self = run.self();
    MarkTile(game, game.state.CurrentBoard, self.Xloc, self.Yloc);
  }
}

void StartContinuation(ScriptRun& run, std::size_t offset) {
  // Offset 0 would run the very same text again, for ever: such a line is passed over.
  if (offset == 0 || offset > run.AsRead().size()) return;
  Creature& self = run.self();
  self.ThenPending = true;
  self.Pointer += static_cast<std::int32_t>(offset);
  run.game.script.AdvanceLine = false;
}

}  // namespace tessaly
