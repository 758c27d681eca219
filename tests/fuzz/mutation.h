// Spoils an input a value at a time. Flipping bytes mostly makes JSON unreadable, and so never
// reaches the code that trusts what was read.
#pragma once

#include <cstdint>
#include <string>

namespace fuzz {

// Puts awkward values in place of some numbers, texts and flags, and drops or repeats some list
// items and lines. The same seed gives the same result.
std::string Mutated(const std::string& input, std::uint64_t seed);

}  // namespace fuzz
