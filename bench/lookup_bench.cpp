#include <benchmark/benchmark.h>

#include "format/catalogue.h"

// Word lookups run for every script word an object reads.
static void BM_ElementLookup(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(tessaly::LookupElement("segment"));
}
BENCHMARK(BM_ElementLookup);
