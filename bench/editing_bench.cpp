// The editor's steps on the largest world a file can hold (100 full boards of 255 creatures
// with programs), where each costs the most: opening it, a plot and its undo, a shape, a
// board moved (every board's exits and passages follow), the check of a program as it is
// typed and of the whole world, a search and a replace across it, a jump in the history.
#include <benchmark/benchmark.h>

#include <fstream>
#include <iterator>

#include "editing/board_editing.h"
#include "editing/creature_editing.h"
#include "editing/document_checks.h"
#include "editing/shape_editing.h"
#include "editing/text_search.h"
#include "editing/tile_editing.h"
#include "editing/undo.h"
#include "format/catalogue.h"
#include "scratch_files.h"

namespace tessaly::bench {
namespace {

std::vector<std::uint8_t> LargestWorldBytes() {
  std::ifstream in(Scratch().largestWorld, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::unique_ptr<editing::WorldDocument> LargestWorld() {
  auto document = editing::WorldDocument::FromWorldBytes(LargestWorldBytes(), "largest.qor");
  return document ? *std::move(document) : nullptr;
}

// A change and its undo, over and over; the change's refusal ends the run.
template <typename Change>
void ChangeAndUndo(benchmark::State& state, editing::WorldDocument& document, Change change) {
  for (auto _ : state) {
    if (const Status done = change(); !done) {
      state.SkipWithError(done.reason().c_str());
      break;
    }
    if (!editing::Undo(document)) {
      state.SkipWithError("the change left nothing to undo");
      break;
    }
  }
}

// What File > Open does with the file's bytes: every board decoded for editing.
void BM_OpenTheLargestWorld(benchmark::State& state) {
  const std::vector<std::uint8_t> bytes = LargestWorldBytes();
  for (auto _ : state) {
    auto document = editing::WorldDocument::FromWorldBytes(bytes, "largest.qor");
    if (!document) {
      state.SkipWithError(document.reason().c_str());
      break;
    }
    benchmark::DoNotOptimize((*document)->BoardCount());
  }
}
BENCHMARK(BM_OpenTheLargestWorld)->Unit(benchmark::kMillisecond);

// A filled rectangle of walls over 40 creatures of a full board, and its undo.
void BM_FilledRectangleAndUndoOnAFullBoard(benchmark::State& state) {
  auto document = LargestWorld();
  const editing::TileContent wall{kSolid, 0x0E, std::nullopt};
  ChangeAndUndo(state, *document, [&] {
    return editing::PlotRectangle(*document, 50, {1, 1, 20, 10}, true, wall);
  });
}
BENCHMARK(BM_FilledRectangleAndUndoOnAFullBoard)->Unit(benchmark::kMillisecond);

// A line across a full board, and its undo.
void BM_LineAndUndoOnAFullBoard(benchmark::State& state) {
  auto document = LargestWorld();
  const editing::TileContent wall{kSolid, 0x0E, std::nullopt};
  ChangeAndUndo(state, *document,
                [&] { return editing::PlotLine(*document, 50, 1, 1, 60, 25, wall); });
}
BENCHMARK(BM_LineAndUndoOnAFullBoard)->Unit(benchmark::kMillisecond);

// World > Check World, and the findings' refresh after a pause.
void BM_CheckTheLargestWorld(benchmark::State& state) {
  auto document = LargestWorld();
  std::size_t findings = 0;
  for (auto _ : state) findings = editing::CheckDocument(*document).size();
  state.counters["findings"] = static_cast<double>(findings);
}
BENCHMARK(BM_CheckTheLargestWorld)->Unit(benchmark::kMillisecond);

// Ctrl+F over every program and board text of the world.
void BM_FindInTheLargestWorld(benchmark::State& state) {
  auto document = LargestWorld();
  std::size_t found = 0;
  for (auto _ : state) found = editing::FindText(*document, {"#end", false}).size();
  state.counters["matches"] = static_cast<double>(found);
}
BENCHMARK(BM_FindInTheLargestWorld)->Unit(benchmark::kMillisecond);

// Replace All of a word in every program, as one step, and its undo.
void BM_ReplaceAllAndUndoInTheLargestWorld(benchmark::State& state) {
  auto document = LargestWorld();
  ChangeAndUndo(state, *document, [&] {
    return editing::ReplaceAll(*document, {"#end", false}, "#END");
  });
}
BENCHMARK(BM_ReplaceAllAndUndoInTheLargestWorld)->Unit(benchmark::kMillisecond);

// Edit > History: back over 50 plots on 50 boards and forward again.
void BM_HistoryJumpOverFiftyStepsInTheLargestWorld(benchmark::State& state) {
  auto document = LargestWorld();
  const editing::TileContent wall{kSolid, 0x0E, std::nullopt};
  for (int b = 2; b < 52; ++b)
    if (!editing::Plot(*document, b, 60, 25, wall)) state.SkipWithError("a plot was refused");
  const int done = document->history().DoneSteps();
  for (auto _ : state) {
    editing::GoToStep(*document, done - 50);
    editing::GoToStep(*document, done);
  }
}
BENCHMARK(BM_HistoryJumpOverFiftyStepsInTheLargestWorld)->Unit(benchmark::kMillisecond);

// A wall plotted on a full board, and taken back: one keystroke of drawing, then Ctrl+Z.
void BM_PlotAndUndoOnAFullBoard(benchmark::State& state) {
  auto document = LargestWorld();
  const editing::TileContent wall{kSolid, 0x0E, std::nullopt};
  ChangeAndUndo(state, *document, [&] { return editing::Plot(*document, 50, 60, 25, wall); });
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
