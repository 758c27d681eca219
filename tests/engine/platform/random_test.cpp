/*
 * Checks the ranges of Random by drawing many numbers from a fixed seed, and its streams by
 * restarting the application.
 */
#include "engine/platform/random.h"

#include <climits>
#include <cmath>
#include <map>

#include "support/engine_test.h"

namespace {

TEST(RandomRange, IsEvenAndLeavesOutItsUpperEnd) {
  Random random(7);
  std::map<int, int> counts;
  int negatives = 0;
  for (int i = 0; i < 3000; ++i) {
    ++counts[random.Range(-1, 2)];
    // The width of this range does not fit an int, so a plain subtraction would overflow.
    negatives += random.Range(INT_MIN, INT_MAX) < 0;
    // The bounds are neighbouring floats, which leaves 1 as the one value allowed.
    ASSERT_EQ(random.Range(1.0f, std::nextafter(1.0f, 2.0f)), 1);
  }
  EXPECT_EQ(counts.size(), 3u);
  for (const int drawn : {-1, 0, 1}) EXPECT_NEAR(counts[drawn], 1000, 100);
  EXPECT_NEAR(negatives, 1500, 100);
  EXPECT_EQ(random.Range(5, 2), 5);
}

using RandomSeed = EngineTest;

TEST_F(RandomSeed, StreamsDifferFromEachOtherAndRepeatWithTheApplicationsSeed) {
  const auto draw = [] { return std::array{Random().Fraction(), Random::Shared().Fraction()}; };
  const auto first = draw();
  EXPECT_NE(first[0], first[1]);
  Restart();
  EXPECT_EQ(draw(), first);
}

}  // namespace
