/*
 * Replaces the program's global operator new with one that counts on each thread, so that a
 * counter can subtract the total read at its construction from the one at its destruction.
 */
#include "allocations.h"

#include <cstdlib>
#include <new>

namespace {

thread_local long long allocations = 0;

}  // namespace

// The array and non-throwing forms all lead here.
void* operator new(std::size_t size) {
  ++allocations;
  // malloc(0) may return null, which would be taken for exhaustion here, so an empty request asks
  // for one byte.
  if (void* memory = std::malloc(size > 0 ? size : 1)) return memory;
  throw std::bad_alloc();
}

void operator delete(void* memory) noexcept { std::free(memory); }
void operator delete(void* memory, std::size_t) noexcept { std::free(memory); }

long long AllocationCounter::Total() { return allocations; }

AllocationCounter::AllocationCounter(benchmark::State& state)
    : state_(state), before_(allocations) {}

AllocationCounter::~AllocationCounter() {
  const auto count = static_cast<double>(allocations - before_);
  state_.counters["allocations"] = {count, benchmark::Counter::kAvgIterations};
}
