// Checking a 100-board world, as `tessaly-world check` does: load, decode every board, check.
#include <benchmark/benchmark.h>

#include <string>

#include "checker/check_world.h"
#include "format/catalogue.h"
#include "headless/headless.h"
#include "play/make_game.h"
#include "play/world_reader.h"
#include "scratch_files.h"
#include "state/game.h"
#include "support/world_fixture.h"

namespace tessaly::bench {
namespace {

void CheckEachTime(benchmark::State& state, const std::string& world) {
  HeadlessPlatform platform;
  std::size_t findings = 0;
  for (auto _ : state) {
    auto game = MakeGame(platform.seams());
    LoadWorld(*game, world);
    findings = CheckWorld(*game).size();
  }
  state.counters["findings"] = static_cast<double>(findings);
}

// The largest world: 100 full boards whose 254 objects share one program.
void BM_CheckLargestWorld(benchmark::State& state) {
  CheckEachTime(state, Scratch().largestWorld);
}
BENCHMARK(BM_CheckLargestWorld)->Unit(benchmark::kMillisecond);

// 100 full boards of objects whose programs all differ, each messaging its neighbour and all
// the others: every program and every message is looked at.
std::string DistinctProgramsWorld() {
  testing::FixtureWorld w;
  w.header.StartBoard = 0;
  for (int b = 1; b <= 100; ++b) {
    testing::FixtureBoard& board = w.AddBoard("Board " + std::to_string(b));
    board.exitEast = b % 100;
    board.PlacePlayer(1, 1);
    for (int s = 2; s <= 255; ++s) {
      // Short enough that 254 of them fit a board's record.
      const std::string name = "g" + std::to_string(s);
      board.AddCreatureOn(
          kObject, 0x0F,
          testing::FixtureCreature::At(s % 60 + 1, s / 60 + 2)
              .WithCode("@" + name + "\r:l\r#if blocked n g" + std::to_string(s % 254 + 2) +
                        ":touch\r#all:l\r#send l\r:touch\r!l;A\r#end"));
    }
  }
  const std::string path = (Scratch().folder / "distinct.qor").string();
  w.WriteTo(path);
  return path;
}

void BM_CheckDistinctProgramsWorld(benchmark::State& state) {
  static const std::string world = DistinctProgramsWorld();
  CheckEachTime(state, world);
}
BENCHMARK(BM_CheckDistinctProgramsWorld)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tessaly::bench
