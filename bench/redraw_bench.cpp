// Board redraw against the cost of clearing both screen buffers.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstring>

#include "display/board_view.h"
#include "format/catalogue.h"
#include "play/make_game.h"
#include "state/game.h"

namespace tessaly {
namespace {

// A game with board 1 current and every tile holding a visible element; no frontend, so
// the figures are the drawing alone.
std::unique_ptr<Game> BusyBoard() {
  auto game = MakeGame(Seams{});
  Board& board = game->board(1);
  board.Loaded = true;
  game->BoardOffsets[1] = 512;
  const std::uint8_t elements[] = {kSolid, kNormal, kWater, kForest, kGem, kLine, 53, kBoulder};
  for (int y = 1; y <= kPlayHeight; ++y)
    for (int x = 1; x <= kPlayWidth; ++x) {
      board.ElementGrid(x, y) = elements[(x + y) % 8];
      board.ColorGrid(x, y) = static_cast<std::uint8_t>(x * 7 + y * 3);
    }
  game->state.Mode = kModeTitle;
  RedrawBoard(*game, 1);
  return game;
}

void ClearBothBuffers(Game& game) {
  std::memset(game.screen.FrameAll.data(), 0, kFrameBytes);
  std::memset(game.screen.FrameBlinkOff.data(), 0, kFrameBytes);
  benchmark::ClobberMemory();
}

void RedrawEveryCell(Game& game) {
  game.DrawnElement.Fill(255);  // every one of the 1,500 cells changed
  RedrawBoard(game, 1);
  benchmark::ClobberMemory();
}

// Nanoseconds per call of `work`, the best of several rounds.
template <typename Work>
double BestNanoseconds(Work work) {
  using Clock = std::chrono::steady_clock;
  constexpr int kRounds = 20, kCalls = 50;
  double best = 1e300;
  for (int round = 0; round < kRounds; ++round) {
    const auto start = Clock::now();
    for (int i = 0; i < kCalls; ++i) work();
    const std::chrono::duration<double, std::nano> took = Clock::now() - start;
    best = std::min(best, took.count() / kCalls);
  }
  return best;
}

void BM_ClearBothBuffers(benchmark::State& state) {
  auto game = BusyBoard();
  for (auto _ : state) ClearBothBuffers(*game);
}
BENCHMARK(BM_ClearBothBuffers);

// Also reports the redraw as a multiple of the memset, both timed in this same run.
void BM_FullRedraw(benchmark::State& state) {
  auto game = BusyBoard();
  for (auto _ : state) RedrawEveryCell(*game);
  const double redraw = BestNanoseconds([&] { RedrawEveryCell(*game); });
  const double clear = BestNanoseconds([&] { ClearBothBuffers(*game); });
  state.counters["xMemset"] = redraw / clear;
}
BENCHMARK(BM_FullRedraw);

void BM_RedrawTwentyChangedCells(benchmark::State& state) {
  auto game = BusyBoard();
  for (auto _ : state) {
    for (int i = 0; i < 20; ++i) game->DrawnElement(1 + i * 3, 1 + i) = 255;
    RedrawBoard(*game, 1);
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_RedrawTwentyChangedCells);

// Nothing changed: the redraw of a tick on a quiet board.
void BM_RedrawNothingChanged(benchmark::State& state) {
  auto game = BusyBoard();
  for (auto _ : state) {
    RedrawBoard(*game, 1);
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_RedrawNothingChanged);

}  // namespace
}  // namespace tessaly
