// Placeholders: each command counts as a line and does nothing until it is built.
#include "script/world_commands.h"

#include "script/script_run.h"

namespace tessaly {

void CommandBecome(ScriptRun&) {}
void CommandBind(ScriptRun&) {}
void CommandChange(ScriptRun&) {}
void CommandChar(ScriptRun&) {}
void CommandClear(ScriptRun&) {}
void CommandCycle(ScriptRun&) {}
void CommandDie(ScriptRun&) {}
void CommandEndgame(ScriptRun&) {}
void CommandGive(ScriptRun&) {}
void CommandLock(ScriptRun&) {}
void CommandPlay(ScriptRun&) {}
void CommandPut(ScriptRun&) {}
void CommandSet(ScriptRun&) {}
void CommandShoot(ScriptRun&) {}
void CommandTake(ScriptRun&) {}
void CommandThrowstar(ScriptRun&) {}
void CommandUnlock(ScriptRun&) {}

}  // namespace tessaly
