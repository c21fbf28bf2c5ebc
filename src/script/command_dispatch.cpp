// Running a "#" line: the command table and the rule for words that name no command.
#include "script/command_dispatch.h"

#include <array>
#include <string>
#include <string_view>

#include "display/status_line.h"
#include "script/conditions.h"
#include "script/flow_commands.h"
#include "script/labels.h"
#include "script/messaging.h"
#include "script/script_run.h"
#include "script/text_reading.h"
#include "script/world_commands.h"

namespace tessaly {

namespace {

struct Command {
  std::string_view word;
  void (*run)(ScriptRun&);
};

constexpr std::array<Command, 27> kCommands = {{
    {"become", CommandBecome},   {"bind", CommandBind},
    {"change", CommandChange},   {"char", CommandChar},
    {"clear", CommandClear},     {"cycle", CommandCycle},
    {"die", CommandDie},         {"endgame", CommandEndgame},
    {"give", CommandGive},       {"lock", CommandLock},
    {"play", CommandPlay},       {"put", CommandPut},
    {"set", CommandSet},         {"shoot", CommandShoot},
    {"take", CommandTake},       {"throwstar", CommandThrowstar},
    {"unlock", CommandUnlock},   {"go", CommandGo},
    {"idle", CommandIdle},       {"end", CommandEnd},
    {"restart", CommandRestart}, {"try", CommandTry},
    {"walk", CommandWalk},       {"if", CommandIf},
    {"send", CommandSend},       {"zap", CommandZap},
    {"restore", CommandRestore},
}};

// A word that is no command is a message ("name:label") or a label of the object itself.
void RunOtherWord(ScriptRun& run, const std::string& word) {
  if (run.line.find(':') != std::string::npos) {
    SendLabel(run.game, run.line, run.slot);
    return;
  }
  Creature& self = run.self();
  const std::int32_t before = self.Pointer;
  JumpToLabel(run.game, run.game.state.CurrentBoard, run.slot, ":" + word);
  if (self.Pointer != before) {
    // Onto the line break before the label line: an empty text line is read first.
    --self.Pointer;
    run.game.script.AdvanceLine = false;
    return;
  }
  ShowMessage(run.game, "ERR: Bad command " + UpperAscii(word), 10);
}

}  // namespace

void RunCommandLine(ScriptRun& run) {
  const std::string word = CommandWord(run.line);
  if (word.empty()) return;
  for (const Command& command : kCommands) {
    if (command.word == word) {
      command.run(run);
      return;
    }
  }
  RunOtherWord(run, word);
}

}  // namespace tessaly
