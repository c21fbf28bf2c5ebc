// The commands that send, zap and restore labels.
#include "script/messaging.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <string>

#include "script/script_run.h"
#include "state/game.h"
#include "state/program_writes.h"
#include "text/case_fold.h"
#include "text/label_messages.h"
#include "text/label_search.h"
#include "text/labels.h"
#include "text/program_index.h"
#include "text/short_find.h"
#include "text/text_reading.h"

namespace tessaly {

namespace {

// Where the label line lies in the object's own program, or kNotFound; the pointer is left
// as it was.
constexpr std::int32_t kNotFound = std::numeric_limits<std::int32_t>::min();
std::int32_t FindOwnLabel(Game& game, int slot, std::string_view label) {
  const int board = game.state.CurrentBoard;
  const std::string& code = game.creature(board, slot).Code;
  const ProgramIndex* index = IndexOf(game, board, slot);
  const std::size_t found =
      index ? FindIndexedLabel(*index, code, label) : FindLabelLine(code, label);
  return found == std::string_view::npos ? kNotFound : static_cast<std::int32_t>(found);
}

// Turns the label line at `at` of the object's own program into the kind `mark` opens.
void MarkOwnLabel(ScriptRun& run, std::int32_t at, char mark) {
  ChangeProgram(run.game, run.game.state.CurrentBoard, run.slot,
                [at, mark](std::string& code) { code[static_cast<std::size_t>(at)] = mark; });
}

}  // namespace

void CommandSend(ScriptRun& run) {
  if (FindInShort(run.line, ':') != std::string::npos) {
    // "#send " is five characters; what is left starts with the blank before the name.
    SendLabel(run.game,
              std::string_view(run.line).substr(std::min<std::size_t>(5, run.line.size())),
              run.slot);
    return;
  }
  JumpToLabel(run.game, run.game.state.CurrentBoard, run.slot,
              ":" + std::string(CommandRest(run.line)));
  // Found or not, the object goes on from where the pointer is: a missing label keeps it on
  // this line.
  run.game.script.AdvanceLine = false;
}

void CommandZap(ScriptRun& run) {
  const std::int32_t found =
      FindOwnLabel(run.game, run.slot, ":" + std::string(CommandRest(run.line)));
  if (found != kNotFound) MarkOwnLabel(run, found, '\'');
}

void CommandRestore(ScriptRun& run) {
  const std::string zapped = "'" + std::string(CommandRest(run.line));
  // Every zapped line of the label comes back; each pass turns one "'" into ":", so the
  // loop ends.
  do {
    const std::int32_t found = FindOwnLabel(run.game, run.slot, zapped);
    if (found == kNotFound) break;
    MarkOwnLabel(run, found, ':');
  } while (run.self().Code.find(zapped) != std::string::npos);
}

}  // namespace tessaly
