#include "play/main_loop.h"

#include "play/game_tick.h"
#include "sound/music_player.h"
#include "sound/sound_effects.h"
#include "state/game.h"
#include "state/keyboard.h"

namespace tessaly {

namespace {

// Sleeps at the chosen speed while a living player plays, else at the fastest rate.
int PassSleep(const Game& game) {
  const bool paced = game.state.health != 0 && game.state.GameActive;
  return paced ? game.loop.Speed * 10 : 10;
}

}  // namespace

int TickMilliseconds(const Game& game) {
  return 2 * PassSleep(game);
}

void EnterMainLoop(Game& game) {
  if (game.loop.Speed == 0) game.loop.Speed = 5;
  game.loop.entered = true;
  ++game.loop.loads;
}

void RunPass(Game& game) {
  LoopState& loop = game.loop;
  const long loadsBefore = loop.loads;
  game.seams.events->ProcessPendingEvents();
  // A load from the menu starts play afresh: what this pass would have done is dropped.
  if (!loop.entered || loop.quitRequested || loop.loads != loadsBefore) return;
  game.seams.events->EventsHandled();
  RunPassWork(game);
}

void RunPassWork(Game& game) {
  LoopState& loop = game.loop;
  game.seams.events->Sleep(PassSleep(game));
  loop.TickPhase = !loop.TickPhase;
  MusicStep(game);
  if (loop.TickPhase && loop.executionEnabled) GameTick(game);
}

void MainLoop(Game& game) {
  while (!game.loop.quitRequested) RunPass(game);
}

void StartUp(Game& game) {
  game.loop.TickPhase = true;
  StartSound(game);
  ClearKeys(game);
  MusicReset(game);
  game.state.Running = true;
  game.state.Mode = kModeNoWorld;
  game.keyboard.DebugRevealCount = 9;
}

}  // namespace tessaly
