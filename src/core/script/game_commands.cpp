// Commands that change the game: the flags (set, clear), the counters (give, take), the end
// of the game and the music.
#include <string>

#include "display/status_line.h"
#include "script/command_arguments.h"
#include "script/continuation.h"
#include "script/script_run.h"
#include "script/world_commands.h"
#include "state/game.h"
#include "text/flags.h"
#include "text/text_reading.h"

namespace tessaly {

namespace {

std::int16_t& Counter(GameState& st, int index) {
  switch (index) {
    case 0:
      return st.ammo;
    case 1:
      return st.gems;
    case 2:
      return st.health;
    case 3:
      return st.score;
    default:
      return st.torches;
  }
}

// The board redraw that ends every tick draws the status line with the new counts. It is
// drawn at once only when the player's health has run out, since the status line is where
// a death is noticed; drawing it for every give and take of a crowded board would cost far
// more than the whole tick may.
void CountersChanged(Game& game) {
  if (game.state.health < 1) DrawStatusLineLater(game);
}

}  // namespace

void CommandSet(ScriptRun& run) {
  const std::string flag = FlagText(CommandRest(run.line));
  for (std::string& slot : run.game.state.WorldFlags) {
    if (!slot.empty()) continue;
    slot = flag;
    return;
  }
}

void CommandClear(ScriptRun& run) {
  const std::string flag = FlagText(CommandRest(run.line));
  for (std::string& slot : run.game.state.WorldFlags) {
    if (slot != flag) continue;
    slot.clear();
    return;
  }
}

void CommandGive(ScriptRun& run) {
  const GiveWords words = ReadGiveWords(CommandRest(run.line));
  const int counter = words.counter;
  const std::int16_t amount = words.amount;
  if (counter < 0) return;
  std::int16_t& value = Counter(run.game.state, counter);
  value = static_cast<std::int16_t>(static_cast<std::uint16_t>(value) +
                                    static_cast<std::uint16_t>(amount));
  CountersChanged(run.game);
}

void CommandTake(ScriptRun& run) {
  const TakeWords words = ReadTakeWords(CommandRest(run.line));
  const int counter = words.counter;
  const std::int16_t amount = words.amount;
  const std::size_t elseWord = words.elseWord;
  if (counter < 0) return;
  std::int16_t& value = Counter(run.game.state, counter);
  if (value >= amount) {
    value = static_cast<std::int16_t>(static_cast<std::uint16_t>(value) -
                                      static_cast<std::uint16_t>(amount));
    CountersChanged(run.game);
    return;
  }
  // Not enough: the rest of the line from the else-word runs instead.
  if (elseWord != std::string::npos) ContinueAt(run, elseWord);
}

void CommandEndgame(ScriptRun& run) {
  run.game.state.health = 0;
  run.game.state.GameOver = true;
}

void CommandPlay(ScriptRun& run) {
  std::string& music = run.game.music.MusicString;
  if (music.size() > kPlayQueueLimit) return;
  music += '\r';
  music += CommandRest(run.line);
  music += " \r";
}

}  // namespace tessaly
