// Movement and flow of a program: the step tokens and go, walk, try, idle, end, restart.
#pragma once

namespace tessaly {

struct ScriptRun;

// "/dir": one step that is tried again next turn when refused; the turn ends.
void RunStepToken(ScriptRun& run);
// "?dir": one try, passed over whatever happens (executed as a "#try" line next pass).
void RunTryStepToken(ScriptRun& run);

void CommandGo(ScriptRun& run);
void CommandWalk(ScriptRun& run);
void CommandTry(ScriptRun& run);
void CommandIdle(ScriptRun& run);
void CommandEnd(ScriptRun& run);
void CommandRestart(ScriptRun& run);

}  // namespace tessaly
