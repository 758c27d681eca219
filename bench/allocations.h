// Counts what the code under a benchmark takes from the heap.
#pragma once

#include <benchmark/benchmark.h>

// Reports "allocations" per iteration. Make one just before the timed loop.
class AllocationCounter {
 public:
  explicit AllocationCounter(benchmark::State& state);
  AllocationCounter(const AllocationCounter&) = delete;
  ~AllocationCounter();

  // Of this thread, since it began.
  static long long Total();

 private:
  benchmark::State& state_;
  long long before_;
};
