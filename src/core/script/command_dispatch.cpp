// Running a "#" line: the command table and the rule for words that name no command.
#include "script/command_dispatch.h"

#include <array>
#include <string>
#include <string_view>

#include "display/status_line.h"
#include "script/conditions.h"
#include "script/flow_commands.h"
#include "script/messaging.h"
#include "script/script_run.h"
#include "script/world_commands.h"
#include "text/case_fold.h"
#include "text/label_messages.h"
#include "text/labels.h"
#include "text/short_find.h"
#include "text/text_reading.h"

namespace tessaly {

namespace {

struct Command {
  std::string_view word;
  void (*run)(ScriptRun&);
};

// In order of their first letters, so that a word is compared only with the commands that
// start like it.
constexpr std::array<Command, 27> kCommands = {{
    {"become", CommandBecome},
    {"bind", CommandBind},
    {"change", CommandChange},
    {"char", CommandChar},
    {"clear", CommandClear},
    {"cycle", CommandCycle},
    {"die", CommandDie},
    {"end", CommandEnd},
    {"endgame", CommandEndgame},
    {"give", CommandGive},
    {"go", CommandGo},
    {"idle", CommandIdle},
    {"if", CommandIf},
    {"lock", CommandLock},
    {"play", CommandPlay},
    {"put", CommandPut},
    {"restart", CommandRestart},
    {"restore", CommandRestore},
    {"send", CommandSend},
    {"set", CommandSet},
    {"shoot", CommandShoot},
    {"take", CommandTake},
    {"throwstar", CommandThrowstar},
    {"try", CommandTry},
    {"unlock", CommandUnlock},
    {"walk", CommandWalk},
    {"zap", CommandZap},
}};

constexpr int kLetters = 26;

// Where the commands of each first letter start in the table; the entry after 'z' is its end.
constexpr std::array<std::size_t, kLetters + 1> kLetterStart = [] {
  std::array<std::size_t, kLetters + 1> start{};
  std::size_t i = 0;
  for (int letter = 0; letter < kLetters; ++letter) {
    start[static_cast<std::size_t>(letter)] = i;
    while (i < kCommands.size() && kCommands[i].word[0] - 'a' == letter) ++i;
  }
  start[kLetters] = i;
  return start;
}();
static_assert(kLetterStart[kLetters] == kCommands.size(), "commands out of letter order");

const Command* FindCommand(std::string_view word) {
  const int letter = FoldCase(word.front()) - 'A';
  if (letter < 0 || letter >= kLetters) return nullptr;
  const auto at = static_cast<std::size_t>(letter);
  for (std::size_t i = kLetterStart[at]; i < kLetterStart[at + 1]; ++i)
    if (EqualIgnoringCase(kCommands[i].word, word)) return &kCommands[i];
  return nullptr;
}

// A word that is no command is a message ("name:label") or a label of the object itself.
void RunOtherWord(ScriptRun& run, const std::string& word) {
  if (FindInShort(run.line, ':') != std::string::npos) {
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

bool IsCommandWord(std::string_view word) {
  return !word.empty() && FindCommand(word) != nullptr;
}

void RunCommandLine(ScriptRun& run) {
  // Looked up in place: most lines are commands, and they need no lower-cased copy.
  const std::string_view word = CommandWordAsWritten(run.line);
  if (word.empty()) return;
  if (const Command* command = FindCommand(word)) {
    command->run(run);
    return;
  }
  RunOtherWord(run, LowerAscii(word));
}

}  // namespace tessaly
