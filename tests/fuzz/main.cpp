// libFuzzer's way into the target FUZZ_TARGET. An error that leaves it aborts, and so is a finding.
#include <algorithm>
#include <cstdint>

#include "fuzz/mutation.h"
#include "fuzz/targets.h"

extern "C" size_t LLVMFuzzerMutate(std::uint8_t* data, size_t size, size_t room);

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size) {
  fuzz::FUZZ_TARGET({reinterpret_cast<const char*>(data), size});
  return 0;
}

// Takes turns between whole values and libFuzzer's own bytes.
extern "C" size_t LLVMFuzzerCustomMutator(std::uint8_t* data, size_t size, size_t room,
                                          unsigned seed) {
  if (seed % 2 == 0) return LLVMFuzzerMutate(data, size, room);
  const std::string mutated = fuzz::Mutated({data, data + size}, seed);
  size = std::min(mutated.size(), room);
  std::copy_n(mutated.begin(), size, data);
  return size;
}
