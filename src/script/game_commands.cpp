// Commands that change the game: the flags (set, clear), the counters (give, take), the end
// of the game and the music.
#include <string>

#include "display/status_line.h"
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
  if (game.state.health < 1) DrawStatusLine(game);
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
  WordReader words(CommandRest(run.line));
  int counter = -1;
  std::int16_t amount = 0;
  for (std::string_view word = words.NextView(); !word.empty(); word = words.NextView()) {
    if (word == ".") continue;
    if (counter >= 0) {
      amount = ReadNumber(word);  // the last word wins
    } else {
      counter = LookUpCounter(word);
    }
  }
  if (counter < 0) return;
  std::int16_t& value = Counter(run.game.state, counter);
  value = static_cast<std::int16_t>(static_cast<std::uint16_t>(value) +
                                    static_cast<std::uint16_t>(amount));
  CountersChanged(run.game);
}

void CommandTake(ScriptRun& run) {
  WordReader words(CommandRest(run.line));
  int state = 0;
  int counter = -1;
  std::int16_t amount = 0;
  std::size_t elseWord = std::string::npos;  // where it starts in the argument text
  while (state < 3) {
    const std::size_t start = words.Consumed();
    const std::string_view word = words.NextView();
    if (word.empty()) break;
    if (word == ".") continue;
    if (state == 2) {
      elseWord = start;
      state = 3;
    } else if (state == 1) {
      amount = ReadNumber(word);
      state = 2;
    } else if (const int c = LookUpCounter(word); c >= 0) {
      counter = c;
      state = 1;
    }
  }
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
