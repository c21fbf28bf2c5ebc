// Loading and saving the largest world: 100 full boards of 255 creatures with programs.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <random>

#include "engine/main_loop.h"
#include "headless/headless.h"
#include "support/world_fixture.h"
#include "world/catalogue.h"
#include "world/game.h"
#include "world/world_reader.h"
#include "world/world_writer.h"

namespace {

using tessaly::testing::FixtureBoard;
using tessaly::testing::FixtureCreature;
using tessaly::testing::FixtureWorld;

FixtureWorld LargestWorld() {
  std::mt19937 engine(99);
  auto roll = [&](int low, int high) {
    return std::uniform_int_distribution<int>(low, high)(engine);
  };
  FixtureWorld w;
  for (int b = 1; b <= 100; ++b) {
    FixtureBoard& board = w.AddBoard("Board " + std::to_string(b));
    for (int k = 0; k < 1500;) {
      const int length = roll(1, 6);
      const int element = roll(0, 3) == 0 ? tessaly::kEmpty : roll(19, 23);
      const int colour = roll(0, 15);
      for (int i = 0; i < length && k < 1500; ++i, ++k)
        board.SetTile(k % 60 + 1, k / 60 + 1, element, colour);
    }
    board.PlacePlayer(1, 1);
    for (int s = 2; s <= 255; ++s) {
      const int x = s % 60 + 1, y = s / 60 + 2;
      board.AddCreatureOn(tessaly::kObject, 0x0F,
                          FixtureCreature::At(x, y).WithCycle(3).WithCode(
                              "@guard\r:loop\r#walk seek\r#if blocked n #shoot n\r#send loop"
                              "\r:touch\rStop!\r#end"));
    }
  }
  return w;
}

struct Scratch {
  Scratch() {
    folder = std::filesystem::temp_directory_path() / "tessaly-world-io-bench";
    std::filesystem::create_directories(folder);
    world = (folder / "largest.qor").string();
    LargestWorld().WriteTo(world);
  }
  std::filesystem::path folder;
  std::string world;
};

const Scratch& Files() {
  static const Scratch scratch;
  return scratch;
}

void BM_LoadLargestWorld(benchmark::State& state) {
  tessaly::HeadlessPlatform platform;
  auto game = tessaly::MakeGame(platform.seams());
  tessaly::StartUp(*game);
  for (auto _ : state) benchmark::DoNotOptimize(tessaly::LoadWorld(*game, Files().world));
  state.counters["bytes"] = static_cast<double>(game->worldFile.size());
}
BENCHMARK(BM_LoadLargestWorld)->Unit(benchmark::kMillisecond);

void BM_SaveLargestWorld(benchmark::State& state) {
  tessaly::HeadlessPlatform platform;
  auto game = tessaly::MakeGame(platform.seams());
  tessaly::StartUp(*game);
  tessaly::LoadWorld(*game, Files().world);
  for (int b = 1; b <= 100; ++b)
    if (!game->board(b).Loaded) tessaly::DecodeBoard(*game, b);
  const std::string target = (Files().folder / "saved.sav").string();
  for (auto _ : state) benchmark::DoNotOptimize(tessaly::WriteSavedGame(*game, target));
}
BENCHMARK(BM_SaveLargestWorld)->Unit(benchmark::kMillisecond);

}  // namespace
