// The commands through which an object changes itself, the board, the counters and the game.
#pragma once

#include <cstddef>
#include <string_view>

namespace tessaly {

// The play command adds nothing while more note text than this waits to be played: a
// program that plays in a loop queues notes far faster than they sound.
inline constexpr std::size_t kPlayQueueLimit = 4096;

struct ScriptRun;

// Whether "#bind name" takes this program: its whole first line is "@" and the name, letter
// case aside.
bool IsBindSource(std::string_view code, std::string_view name);

void CommandBecome(ScriptRun& run);
void CommandBind(ScriptRun& run);
void CommandChange(ScriptRun& run);
void CommandChar(ScriptRun& run);
void CommandClear(ScriptRun& run);
void CommandCycle(ScriptRun& run);
void CommandDie(ScriptRun& run);
void CommandEndgame(ScriptRun& run);
void CommandGive(ScriptRun& run);
void CommandLock(ScriptRun& run);
void CommandPlay(ScriptRun& run);
void CommandPut(ScriptRun& run);
void CommandSet(ScriptRun& run);
void CommandShoot(ScriptRun& run);
void CommandTake(ScriptRun& run);
void CommandThrowstar(ScriptRun& run);
void CommandUnlock(ScriptRun& run);

}  // namespace tessaly
