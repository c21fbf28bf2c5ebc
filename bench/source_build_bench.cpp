// Building the source of a world of 100 full boards, as `tessaly-world build` does: the
// same world as one file and as a folder of board files.
#include <benchmark/benchmark.h>

#include <fstream>

#include "scratch_files.h"
#include "source/world_decompile.h"
#include "source/world_source.h"

namespace tessaly::bench {
namespace {

// The source decompile writes of the world of 100 boards of 254 objects whose programs
// differ (25,400 programs), in the form asked for.
std::filesystem::path DistinctProgramsSource(authoring::SourceForm form) {
  const bool oneFile = form == authoring::SourceForm::OneFile;
  const auto source = Scratch().folder / (oneFile ? "distinct.toml" : "distinct-source");
  const auto files = authoring::DecompileWorld(Scratch().distinctWorld, form);
  if (!files) return {};
  for (const authoring::SourceFile& file : *files) {
    const auto path = oneFile ? source : source / file.name;
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << file.text;
  }
  return source;
}

void BuildEachTime(benchmark::State& state, const std::filesystem::path& source) {
  std::size_t bytes = 0;
  for (auto _ : state) {
    const auto outcome = authoring::BuildWorldSource(source);
    if (!outcome.world) {
      state.SkipWithError("the source does not build");
      return;
    }
    bytes = outcome.world->bytes.size();
  }
  state.counters["world bytes"] = static_cast<double>(bytes);
}

void BM_BuildOneFileSource(benchmark::State& state) {
  static const auto source = DistinctProgramsSource(authoring::SourceForm::OneFile);
  BuildEachTime(state, source);
}
BENCHMARK(BM_BuildOneFileSource)->Unit(benchmark::kMillisecond);

void BM_BuildFolderSource(benchmark::State& state) {
  static const auto source = DistinctProgramsSource(authoring::SourceForm::Folder);
  BuildEachTime(state, source);
}
BENCHMARK(BM_BuildFolderSource)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tessaly::bench
