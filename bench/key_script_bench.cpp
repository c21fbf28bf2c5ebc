// A soak key script of three million one-tick steps that change the keys every tick: the
// time to read it, and the memory its packed steps take.
#include <benchmark/benchmark.h>

#include <string>

#include "headless/key_script.h"

namespace tessaly::bench {
namespace {

constexpr std::size_t kSteps = 3'000'000;

std::string SoakScript() {
  std::string text;
  for (std::size_t i = 0; i < kSteps; ++i) text += i % 2 ? "1 left\n" : "1 shift+right\n";
  return text;
}

void BM_ReadThreeMillionStepKeyScript(benchmark::State& state) {
  const std::string text = SoakScript();
  std::size_t packed = 0;
  for (auto _ : state) {
    const KeyScript script = ParseKeyScript(text);
    packed = script.steps.Capacity();
    benchmark::DoNotOptimize(packed);
  }
  state.counters["text_bytes"] = static_cast<double>(text.size());
  state.counters["step_bytes"] = static_cast<double>(packed);
  state.counters["bytes_a_step"] = static_cast<double>(packed) / kSteps;
}
BENCHMARK(BM_ReadThreeMillionStepKeyScript)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tessaly::bench
