/*
 * Checks the random helpers by repetition: a draw is made many times, and the set of results must
 * equal the set of those allowed. Where the outcomes are too many to list, as with splits and
 * points, each result is tested for its sum or range instead.
 */
#include "framework/tools/my_random.h"

#include <glm/geometric.hpp>
#include <numeric>
#include <set>

#include "support/engine_test.h"

namespace {

using MyRandomTest = EngineTest;
using Numbers = std::vector<int>;
using testing::ElementsAre;

// Enough that missing one of three equally likely results, (2/3)^200, practically never happens.
constexpr int kDraws = 200;

// Collects the distinct results. A set is sorted, so the expected values must be listed in
// ascending order.
template <class Draw>
auto Outcomes(Draw draw) {
  std::set<decltype(draw())> seen;
  for (int i = 0; i < kDraws; ++i) seen.insert(draw());
  return seen;
}

TEST_F(MyRandomTest, DrawsReachAllThatTheyMayAndNothingElse) {
  EXPECT_THAT(Outcomes([] { return MyRandom::Range(1, 4); }), ElementsAre(1, 2, 3));
  EXPECT_THAT(Outcomes([] { return MyRandom::Range(3, 3); }), ElementsAre(3));
  EXPECT_THAT(Outcomes(MyRandom::Bool), ElementsAre(false, true));
  EXPECT_THAT(Outcomes([] { return MyRandom::WeightIndex({0, 0}); }), ElementsAre(-1));
  // The 3 limits the draw to the first three weights, so the heavy 9 never counts, and a weight of
  // 0 is never drawn.
  EXPECT_THAT(Outcomes([] { return MyRandom::WeightIndex({1, 0, 1, 9}, 3); }), ElementsAre(0, 2));
  EXPECT_THAT(Outcomes([] { return *MyRandom::List(Numbers{7, 8}); }), ElementsAre(7, 8));
  // When all weights are 0, WeightIndex gives -1, but ListWeight falls back on the last element.
  EXPECT_THAT(Outcomes([] {
                return *MyRandom::ListWeight(Numbers{7, 8}, {0, 0});
              }),
              ElementsAre(8));
  EXPECT_FALSE(MyRandom::List(Numbers{}));
}

TEST_F(MyRandomTest, SeveralPicksNeverRepeatAnElement) {
  EXPECT_THAT(Outcomes([] {
                // Asking for five out of two gives both, in either order.
                return MyRandom::ListMult(Numbers{1, 2}, 5);
              }),
              ElementsAre(Numbers{1, 2}, Numbers{2, 1}));
  EXPECT_THAT(Outcomes([] {
                return MyRandom::ListMultWeight(Numbers{1, 2, 3}, {1, 1, 0}, 2);
              }),
              ElementsAre(Numbers{1, 2}, Numbers{2, 1}));
  Numbers pair{1, 2};
  MyRandom::Shuffle(pair);
  EXPECT_THAT(pair, ElementsAre(2, 1));
}

TEST_F(MyRandomTest, PartsAddUpAndPointsLieInTheirRing) {
  for (int i = 0; i < kDraws; ++i) {
    // The loop counter serves as the total, so totals of 0 to 3 occur as well, where some of the
    // four parts have to be 0.
    const Numbers whole = MyRandom::SplitInt(i, 4);
    EXPECT_THAT(whole, testing::AllOf(testing::SizeIs(4), testing::Each(testing::Ge(0))));
    EXPECT_EQ(std::reduce(whole.begin(), whole.end()), i);
    const std::vector<float> real = MyRandom::SplitFloat(10, 3);
    EXPECT_NEAR(std::reduce(real.begin(), real.end()), 10, 1e-4);

    const Vec3 point = MyRandom::Circle3D(2, 3, {0, -1, 0});
    EXPECT_EQ(point.y, 0);
    // The distance must lie between 2 and 3; the extra 0.0001 allows for rounding.
    EXPECT_NEAR(glm::length(point), 2.5, 0.5001);
  }
}

TEST_F(MyRandomTest, TheSameSeedGivesTheSameDraws) {
  // No draw may come before this one, or the two runs would start at different points of the
  // sequence.
  MyRandom::Test();
  MyRandom::ResetSeed();
  MyRandom::Test();
  EXPECT_THAT(logged, ElementsAre(testing::MatchesRegex("([0-9]+,){10}"), logged.front()));
}

}  // namespace
