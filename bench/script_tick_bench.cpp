// The cost of a crowded scripted board: the player and 254 objects, every one due on every
// tick and each running ten counted lines a turn (a step, conditions on position, blocking,
// contact and flags, give and take, a named send to the next object and a put), with the
// redraw. The target is 100 microseconds a tick, half a percent of the 20 ms tick at speed 1.
// The board-wide commands scan every tile or every program, so each has a benchmark of its
// own, and the tick and a named send are measured against the number of objects as well.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>

#include "format/catalogue.h"
#include "play/game_tick.h"
#include "script/conditions.h"
#include "script/messaging.h"
#include "script/script_run.h"
#include "script/world_commands.h"
#include "support/board_setup.h"
#include "text/label_messages.h"

namespace tessaly::testing {
namespace {

constexpr int kObjects = kSlotCount - 1;

std::string NameOf(int slot) {
  char name[16];
  std::snprintf(name, sizeof name, "n%03d", slot);
  return name;
}

// Ten counted lines and a step; the next object's send brings it back to ":ping" each tick.
std::string CrowdProgram(int slot, int lastSlot) {
  const int next = slot == lastSlot ? 2 : slot + 1;
  return "@" + NameOf(slot) +
         "\r:ping"
         "\r#if alligned give score 1"
         "\r#if blocked n give ammo 1"
         "\r#if contact take health 1"
         "\r#if open give gems 1"
         "\r#give torches 2"
         "\r#take torches 1 give score 1"
         "\r#send " +
         NameOf(next) +
         ":ping"
         "\r#put e normal"
         "\r#if not blocked s give ammo 1"
         "\r/rndns"
         "\r:touch"
         "\r#end";
}

// Walls in the even columns; objects in the odd ones, two free tiles between each pair.
void FillCrowdedBoard(Game& game, int objects = kObjects) {
  const int lastSlot = objects + 1;
  Board& board = game.board(1);
  for (int x = 2; x <= kPlayWidth; x += 2)
    for (int y = 1; y <= kPlayHeight; ++y) PutTile(game, 1, x, y, kNormal, 0x0E);
  const Creature& player = game.creature(1, 1);
  PutTile(game, 1, player.Xloc, player.Yloc, kPlayer, 0x1F);
  int slot = 2;
  for (int x = 1; x <= kPlayWidth && slot <= lastSlot; x += 2) {
    for (int y = 1; y <= kPlayHeight && slot <= lastSlot; y += 3, ++slot) {
      Creature& o = PutCreature(game, 1, slot, kObject, x, y);
      o.Code = CrowdProgram(slot, lastSlot);
      board.ColorGrid(x, y) = 0x0F;
    }
  }
  board.CreatureCount = static_cast<std::int16_t>(lastSlot);
  game.state.WorldFlags[0] = "open";
}

// A game in play on board 1.
struct PlayingGame {
  PlayingGame() : game(*t.game) { t.Play(); }
  TestGame t;
  Game& game;
};

// Gems of one colour on every tile but the player's, and an object at (1, 1).
void FillWithGems(Game& game, std::uint8_t colour) {
  const Creature& player = game.creature(1, 1);
  for (int x = 1; x <= kPlayWidth; ++x)
    for (int y = 1; y <= kPlayHeight; ++y)
      if (x != player.Xloc || y != player.Yloc) PutTile(game, 1, x, y, kGem, colour);
  PutCreature(game, 1, 2, kObject, 1, 1);
  game.board(1).CreatureCount = 2;
}

// Runs one command line on behalf of the object in slot 2.
template <class Handler>
void RunCommand(Game& game, Handler handler, const std::string& line) {
  ScriptRun run(game, 2);
  run.line = line;
  run.lineLength = static_cast<std::int32_t>(line.size());
  handler(run);
}

void BM_CrowdedScriptTick(benchmark::State& state) {
  PlayingGame p;
  FillCrowdedBoard(p.game);
  for (auto _ : state) GameTick(p.game);
}
BENCHMARK(BM_CrowdedScriptTick)->Unit(benchmark::kMicrosecond);

// The same tick with fewer objects: its cost against the number of objects.
void BM_CrowdedScriptTickByObjects(benchmark::State& state) {
  PlayingGame p;
  FillCrowdedBoard(p.game, static_cast<int>(state.range(0)));
  for (auto _ : state) GameTick(p.game);
}
BENCHMARK(BM_CrowdedScriptTickByObjects)
    ->Arg(10)
    ->Arg(64)
    ->Arg(128)
    ->Arg(kObjects)
    ->Unit(benchmark::kMicrosecond);

// Every gem changes colour on each pass.
void BM_ChangeWholeBoard(benchmark::State& state) {
  PlayingGame p;
  FillWithGems(p.game, 0x0C);
  bool red = false;
  for (auto _ : state) {
    RunCommand(p.game, CommandChange,
               red ? "#change blue gem red gem" : "#change red gem blue gem");
    red = !red;
  }
}
BENCHMARK(BM_ChangeWholeBoard)->Unit(benchmark::kMicrosecond);

// Every slot taken and every free tile asking for a creature: none can be placed.
void BM_ChangeOnAFullBoard(benchmark::State& state) {
  PlayingGame p;
  FillCrowdedBoard(p.game);
  for (auto _ : state) RunCommand(p.game, CommandChange, "#change empty lion");
}
BENCHMARK(BM_ChangeOnAFullBoard)->Unit(benchmark::kMicrosecond);

// No red gem anywhere, so every tile is looked at.
void BM_IfAnyFindsNothing(benchmark::State& state) {
  PlayingGame p;
  FillWithGems(p.game, 0x09);
  for (auto _ : state) {
    RunCommand(p.game, CommandIf, "#if any red gem give score 1");
    benchmark::DoNotOptimize(p.game.creature(1, 2).ThenPending);
  }
}
BENCHMARK(BM_IfAnyFindsNothing)->Unit(benchmark::kMicrosecond);

// "#all:" reaches all 254 programs, each searched for its last label; a named send looks at
// the opening of all 254 programs and finds one.
void BM_SendLabel(benchmark::State& state, const char* text) {
  PlayingGame p;
  FillCrowdedBoard(p.game);
  for (auto _ : state) SendLabel(p.game, text, 1);
}
BENCHMARK_CAPTURE(BM_SendLabel, ToAll, "#all:touch")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_SendLabel, ByName, "#n200:touch")->Unit(benchmark::kMicrosecond);

// One named send to the board's last object, against the number of objects on the board.
void BM_NamedSendByObjects(benchmark::State& state) {
  PlayingGame p;
  const int objects = static_cast<int>(state.range(0));
  FillCrowdedBoard(p.game, objects);
  const std::string text = "#" + NameOf(objects + 1) + ":touch";
  for (auto _ : state) SendLabel(p.game, text, 1);
}
BENCHMARK(BM_NamedSendByObjects)
    ->Arg(10)
    ->Arg(64)
    ->Arg(128)
    ->Arg(kObjects)
    ->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace tessaly::testing
