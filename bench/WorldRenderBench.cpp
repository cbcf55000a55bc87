// A busy battle frame drawn by the software renderer at 1280 x 720 headless: 2,000 sprites and
// 200 world labels. The goal is under 16 ms a frame.

#include "bench/BenchScene.h"
#include <benchmark/benchmark.h>

BENCHMARK(bench::worldFrame)->Name("BM_WorldFrame")->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
