// Plays the steps of a key script into a game, two passes to a tick and no sleeping: the
// headless runner and the web page's key-script mode drive a game the same way, so the
// same world, script and seed end in the same state in both.
#pragma once

#include <deque>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "headless/headless.h"
#include "headless/key_script.h"

namespace tessaly {

struct Game;
struct PlayState;
class RewindHistory;

// Keys of `keys` go down, keys of `held` that it does not name come up, and those of `again`
// come up first, to be pressed anew; `held` becomes `keys`.
void ChangeHeldKeys(Game& game, std::vector<int>& held, const std::vector<int>& keys,
                    const std::vector<int>& again);

struct StepPlayed {
  long ticks = 0;           // the game ticks a Hold ran (fewer when the game ended)
  bool cheatTyped = false;  // a Cheat found its console open
  long rewound = 0;         // the ticks a Rewind went back
  std::string problem;      // why a Rewind or a StateLoad could not be played
};

class ScriptPlayer {
 public:
  ScriptPlayer(Game& game, HeadlessPlatform& platform);
  ~ScriptPlayer();
  ScriptPlayer(const ScriptPlayer&) = delete;
  ScriptPlayer& operator=(const ScriptPlayer&) = delete;

  // Keeps the last minute of play from here on, for Rewind steps: keeping it costs each
  // pass a little, so a run without rewinds does without it.
  void KeepHistory();
  // Keeps it when one of `steps` rewinds.
  void KeepHistoryFor(const KeySteps& steps);
  // Goes back `ticks` ticks; the ticks gone back.
  long Rewind(long ticks);
  // Plays on from `state`, the keys it holds held from here on.
  void LoadState(const PlayState& state);

  // One step: a Hold holds its keys, an Answer waits for the next file dialog, a Cheat
  // is typed into the open console.
  StepPlayed Play(const KeyStep& step);
  // Keys of the step go down, keys of the previous step that it does not name come up (and
  // those of `again` come up first, to be pressed anew), then `ticks` game ticks run.
  // Returns the ticks that ran (fewer when the game ended).
  long Hold(const std::vector<int>& keys, long ticks, const std::vector<int>& again = {});
  void RunTicks(long count);
  // The text goes to the console that kp0 opened, then Enter carries it out and closes
  // the console, so the game goes on; an empty text closes it with nothing typed. False
  // when no console is open to type into.
  bool TypeCheat(std::string_view text);
  const std::vector<int>& held() const { return held_; }
  // The state file kept in `slot`, or null.
  const std::vector<std::uint8_t>* SlotState(const std::string& slot) const {
    const auto kept = slots_.find(slot);
    return kept == slots_.end() ? nullptr : &kept->second;
  }

 private:
  StepPlayed PlayStateLoad(const std::string& slot);
  // The keys the game holds become the keys the next step changes from.
  void FollowHeldKeys();

  Game& game_;
  HeadlessPlatform& platform_;
  std::unique_ptr<RewindHistory> history_;
  // Where each pass the history holds began, so that a rewind forgets what the platform
  // recorded of the passes it undoes.
  struct PassMark {
    long ticks = 0;
    long positions = 0;
    long boxes = 0;
  };
  void MarkPass();
  std::deque<PassMark> passMarks_;
  std::map<std::string, std::vector<std::uint8_t>> slots_;  // state files, by slot name
  std::vector<int> held_;
  int consolesClosed_ = 0;
};

}  // namespace tessaly
