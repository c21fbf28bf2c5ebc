// Movement and flow of a program: the step tokens and go, walk, try, idle, end, restart.
#include "script/flow_commands.h"

#include <string>

#include "format/catalogue.h"
#include "rules/touch.h"
#include "script/script_run.h"
#include "text/directions.h"
#include "text/text_reading.h"

namespace tessaly {

namespace {

// Moves the requested position one tile in direction d; 0 leaves it.
void Request(Creature& self, int d) {
  switch (d) {
    case kNorth:
      --self.NewYloc;
      break;
    case kSouth:
      ++self.NewYloc;
      break;
    case kEast:
      ++self.NewXloc;
      break;
    case kWest:
      --self.NewXloc;
      break;
    default:
      break;
  }
}

// Requests the step and asks the tile; true when the step may go ahead.
bool TryToStep(ScriptRun& run, int d) {
  Request(run.self(), d);
  return TouchTile(run.game, run.game.state.CurrentBoard, run.slot) == 0;
}

// The creature waits where it stands and acts again on the next tick.
void StayPut(Creature& self) {
  self.Cyclesleft = 0;
  self.NewXloc = self.Xloc;
  self.NewYloc = self.Yloc;
}

// The text of a step token: after its marker, up to the next token.
std::string StepText(const std::string& line) {
  const std::string rest = line.substr(1);
  return rest.substr(0, rest.find_first_of("?/#"));
}

// The line without its first `count` characters; empty when it is shorter.
std::string_view After(const std::string& line, std::size_t count) {
  return count < line.size() ? std::string_view(line).substr(count) : std::string_view();
}

}  // namespace

void RunStepToken(ScriptRun& run) {
  const std::string step = StepText(run.line);
  const int d = ParseDirection(run.game, run.slot, step);
  if (TryToStep(run, d)) {
    run.self().Pointer += static_cast<std::int32_t>(step.size() + 1);
  } else {
    StayPut(run.self());  // the pointer stays on the token, so it is tried again
  }
  run.game.script.AdvanceLine = false;
  run.stop = true;
  run.reuseLine = true;
}

void RunTryStepToken(ScriptRun& run) {
  const std::string step = StepText(run.line);
  run.line = "#try " + run.line.substr(1);
  run.hashAdded = false;
  run.self().Pointer += static_cast<std::int32_t>(step.size() + 1);
  run.game.script.AdvanceLine = false;
  run.reuseLine = true;
}

void CommandGo(ScriptRun& run) {
  const int d = ParseDirection(run.game, run.slot, After(run.line, 4));
  if (!TryToStep(run, d)) {
    run.game.script.AdvanceLine = false;  // the same line runs again next turn
    StayPut(run.self());
  }
  run.stop = true;
}

void CommandWalk(ScriptRun& run) {
  const int d = ParseDirection(run.game, run.slot, After(run.line, 6));
  run.self().Walkdirection = static_cast<std::uint8_t>(d);
}

void CommandTry(ScriptRun& run) {
  WordReader words(CommandRest(run.line));
  // Unlike go and "/", a refused try leaves the requested tile as it is.
  TryToStep(run, ParseDirection(run.game, run.slot, words.NextView()));
  run.stop = true;
}

void CommandIdle(ScriptRun& run) {
  run.stop = true;
}

void CommandEnd(ScriptRun& run) {
  run.stop = true;
  run.game.script.AdvanceLine = false;
}

void CommandRestart(ScriptRun& run) {
  run.self().Pointer = 0;
  run.game.script.AdvanceLine = false;
  ++run.counter;  // it counts twice
}

}  // namespace tessaly
