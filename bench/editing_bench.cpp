// The editor's steps on the largest world a file can hold (100 full boards of 255 creatures
// with programs), where each costs the most: a plot and its undo, a board moved (every
// board's exits and passages follow), and the check of a program as it is typed.
#include <benchmark/benchmark.h>

#include <fstream>
#include <iterator>

#include "editing/board_editing.h"
#include "editing/creature_editing.h"
#include "editing/document_checks.h"
#include "editing/tile_editing.h"
#include "editing/undo.h"
#include "format/catalogue.h"
#include "scratch_files.h"

namespace tessaly::bench {
namespace {

std::unique_ptr<editing::WorldDocument> LargestWorld() {
  std::ifstream in(Scratch().largestWorld, std::ios::binary);
  std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(in),
                                  std::istreambuf_iterator<char>()};
  auto document = editing::WorldDocument::FromWorldBytes(std::move(bytes), "largest.qor");
  return document ? *std::move(document) : nullptr;
}

// A wall plotted on a full board, and taken back: one keystroke of drawing, then Ctrl+Z.
void BM_PlotAndUndoOnAFullBoard(benchmark::State& state) {
  auto document = LargestWorld();
  const editing::TileContent wall{kSolid, 0x0E, std::nullopt};
  for (auto _ : state) {
    if (const Status done = editing::Plot(*document, 50, 60, 25, wall); !done) {
      state.SkipWithError(done.reason().c_str());
      break;
    }
    if (!editing::Undo(*document)) {
      state.SkipWithError("the plot left nothing to undo");
      break;
    }
  }
}
BENCHMARK(BM_PlotAndUndoOnAFullBoard)->Unit(benchmark::kMicrosecond);

// The last board moved to the front and back: all 100 boards renumbered, kept for undo.
void BM_MoveBoardOfTheLargestWorld(benchmark::State& state) {
  auto document = LargestWorld();
  for (auto _ : state) {
    if (!editing::MoveBoard(*document, 100, 2) || !editing::MoveBoard(*document, 2, 100)) {
      state.SkipWithError("a move of the board was refused");
      break;
    }
  }
}
BENCHMARK(BM_MoveBoardOfTheLargestWorld)->Unit(benchmark::kMillisecond);

// What the program editor does after a pause in typing.
void BM_CheckProgramTextInTheLargestWorld(benchmark::State& state) {
  auto document = LargestWorld();
  const std::string typed = document->game().creature(50, 2).Code + "\r#send nobody:hi";
  std::size_t findings = 0;
  for (auto _ : state) findings = editing::CheckProgramText(*document, 50, 2, typed).size();
  state.counters["findings"] = static_cast<double>(findings);
}
BENCHMARK(BM_CheckProgramTextInTheLargestWorld)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tessaly::bench
