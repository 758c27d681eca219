/*
 * Checks the withdrawal page's rules as plain functions of coins, fen and tiers, with no game or
 * window. Most tests are tables whose rows sit on both sides of a limit.
 */
#include "cash/page/page_rules.h"

#include <gtest/gtest.h>

#include <limits>

namespace page {
namespace {

Tier MakeTier(int status, int tries) { return {.status = status, .remainTimes = tries}; }

// The rows fix the order of the checks: the tries of the tier just before, then the tier's own
// tries, then its status. An index outside the list or an unknown status gives no verdict.
TEST(PageRules, JudgeATierByItsPlaceTriesAndStatus) {
  const Verdict video{Verdict::kVideo}, tip{Verdict::kTipDialog};
  const Verdict usedUp{Verdict::kToast, "今日次数已用完,明日可提现"};
  const Verdict notYet{Verdict::kToast, "请先提现上一档金额"};
  const struct {
    const char* what;
    std::vector<Tier> tiers;
    int index;
    std::optional<Verdict> verdict;
  } cases[] = {
      {"no tiers", {}, 0, std::nullopt},
      {"beyond the list", {MakeTier(1, 1)}, 1, std::nullopt},
      {"allowed", {MakeTier(1, 1)}, 0, video},
      {"short", {MakeTier(0, 1)}, 0, tip},
      {"unknown status", {MakeTier(2, 1)}, 0, std::nullopt},
      {"tries before status", {MakeTier(0, 0)}, 0, usedUp},
      {"negative tries", {MakeTier(1, -1)}, 0, usedUp},
      {"order before tries", {MakeTier(1, 1), MakeTier(1, 0)}, 1, notYet},
      {"both used up", {MakeTier(1, 0), MakeTier(1, 0)}, 1, usedUp},
      {"only the tier before counts", {MakeTier(1, 1), MakeTier(1, 0), MakeTier(1, 1)}, 2, video},
  };
  for (const auto& c : cases) EXPECT_EQ(JudgeTier(c.tiers, c.index), c.verdict) << c.what;
}

TEST(PageRules, TheWholeBalanceHasToReachTheMinimum) {
  // 5000 coins are 50 fen and just enough, while 4999 fall short.
  EXPECT_EQ(JudgeWholeBalance(5'000, 50).step, Verdict::kVideo);
  EXPECT_EQ(JudgeWholeBalance(4'999, 50).toast, "您未满足最小提现金额0.5元");
  // The largest minimum would overflow an int if it were turned into coins, and must still refuse.
  EXPECT_EQ(JudgeWholeBalance(0, std::numeric_limits<int>::max()).step, Verdict::kToast);
}

TEST(PageRules, ABalanceRoundsToTheEvenFenAndAPayoutDown) {
  // 12350 coins are 123.5 fen and go up to the even 124, while 12450 are 124.5 and go down to it.
  const std::pair<int, float> cases[] = {
      {12'345, 1.23f}, {12'350, 1.24f}, {12'450, 1.24f}, {12'451, 1.25f}, {50, 0}};
  for (const auto& [coins, yuan] : cases) EXPECT_FLOAT_EQ(RoundedYuan(coins), yuan) << coins;
  // 204.99 fen are paid as 204.
  EXPECT_EQ(SuccessText(20'499), "恭喜你提现<color=red>2.04元</color>成功！");
}

TEST(PageRules, TheBonusShrinksAsThePlayerGetsRicher) {
  // A limit belongs to the poorer range that begins there: 199999.5 still earns the first, 200000
  // the second.
  const std::pair<double, BonusRange> cases[] = {
      {199'999.5, {6'000, 20'000}}, {200'000, {1'000, 9'000}}, {1'199'999, {1'000, 9'000}},
      {1'200'000, {600, 2'000}},    {2'399'999, {600, 2'000}}, {2'400'000, {100, 1'000}}};
  for (const auto& [coins, range] : cases) EXPECT_EQ(BonusFor(coins), range) << coins;
}

}  // namespace
}  // namespace page
