// Plays the steps of a key script into a game, two passes to a tick and no sleeping: the
// headless runner and the web page's key-script mode drive a game the same way, so the
// same world, script and seed end in the same state in both.
#pragma once

#include <string_view>
#include <vector>

#include "headless/headless.h"
#include "headless/key_script.h"

namespace tessaly {

struct Game;

// Keys of `keys` go down, keys of `held` that it does not name come up, and those of `again`
// come up first, to be pressed anew; `held` becomes `keys`.
void ChangeHeldKeys(Game& game, std::vector<int>& held, const std::vector<int>& keys,
                    const std::vector<int>& again);

struct StepPlayed {
  long ticks = 0;           // the game ticks a Hold ran (fewer when the game ended)
  bool cheatTyped = false;  // a Cheat found its console open
};

class ScriptPlayer {
 public:
  ScriptPlayer(Game& game, HeadlessPlatform& platform) : game_(game), platform_(platform) {}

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

 private:
  Game& game_;
  HeadlessPlatform& platform_;
  std::vector<int> held_;
  int consolesClosed_ = 0;
};

}  // namespace tessaly
