/*
 * Checks the withdrawal rules as plain functions, without a scene or a service. Each table pairs
 * an input with the Verdict expected for it, which is a next step and, for a refusal, the toast to
 * show. Rows that break several rules at once pin which rule is asked first.
 */
#include "cash/withdraw/withdraw_rules.h"

#include <gtest/gtest.h>

namespace withdraw {

// googletest finds this through the namespace of Verdict, so it has to stay outside the unnamed
// namespace below; otherwise failures would print raw bytes.
void PrintTo(const Verdict& verdict, std::ostream* out) {
  *out << "step " << verdict.step << " \"" << verdict.toast << '"';
}

namespace {

const Verdict kVideo{Verdict::kVideo}, kTip{Verdict::kTipDialog};
Verdict Toast(std::string text) { return {Verdict::kToast, std::move(text)}; }

TEST(WithdrawRules, ATierIsJudgedByOrderThenTriesThenBalance) {
  // Equality is enough: 3,000 coins pass and 2,999 do not. A status of 0 ends in the tip dialog
  // even with 9,000 coins, and negative tries count as none.
  const struct {
    bool isCheapest;
    int tries, status, coins;
    Verdict verdict;
  } cases[] = {
      {true, 1, 1, 3000, kVideo},
      {true, 1, 1, 2999, kTip},
      {true, 1, 0, 9000, kTip},
      {true, 0, 1, 9000, Toast("今日提现次数已用完，请提现其他额度!")},
      {true, -1, 0, 0, Toast("今日提现次数已用完，请提现其他额度!")},
      {false, 1, 1, 9000, Toast("请先提现上一档次额度!")},
      {false, 0, 0, 0, Toast("请先提现上一档次额度!")},
  };
  for (const auto& c : cases) {
    const Tier tier{.curMoney = 30, .status = c.status, .remainTimes = c.tries, .totalCount = 3000};
    EXPECT_EQ(JudgeTier(tier, c.isCheapest, c.coins), c.verdict) << "case " << &c - cases;
  }
}

TEST(WithdrawRules, ATierIsUsedUpOnlyWithNoTriesAndARecordOfItsAmount) {
  std::vector<Record> records(1);
  records[0].money = 30;
  EXPECT_TRUE(IsUsedUp({.curMoney = 30, .remainTimes = 0}, records));
  EXPECT_FALSE(IsUsedUp({.curMoney = 30, .remainTimes = 1}, records));
  // The record is for 30 fen, so it says nothing about the tier of 50.
  EXPECT_FALSE(IsUsedUp({.curMoney = 50, .remainTimes = 0}, records));
}

TEST(WithdrawRules, AnItemAsksForBalanceThenDaysThenLevelOrForVideos) {
  // 2 of 5 days are done, so 3 are missing; 3 extra days in the standing fill the gap and the
  // level is asked next.
  const Item ordinary{.amount = 100, .needLevel = 5, .alreadyLoginDays = 2, .needLoginDays = 5};
  // With isNewReward set, this item asks for videos in place of days and level, and NextCondition
  // stays at kNone even when the balance is short.
  const Item starter{.amount = 30, .adWatchedCount = 3};
  const std::string more = "\n点击下方按钮获取更多红包吧~";
  const struct {
    const Item& item;
    FalseStanding standing;
    Condition condition;
    Verdict verdict;
  } cases[] = {
      {ordinary, {.fen = 99}, Condition::kBalance, kTip},
      {ordinary, {.fen = 100}, Condition::kLoginDays, Toast("您还需要登陆3天才能提现" + more)},
      {ordinary,
       {.fen = 100, .extraLoginDays = 3},
       Condition::kLevel,
       Toast("您的玩家等级达到5级才能提现" + more)},
      {starter, {.fen = 29, .videosWatched = 3, .isNewReward = true}, Condition::kNone, kTip},
      {starter,
       {.fen = 30, .videosWatched = 1, .isNewReward = true},
       Condition::kNone,
       Toast("再观看2次红包广告即可提现")},
      {starter, {.fen = 30, .videosWatched = 3, .isNewReward = true}, Condition::kNone, kVideo},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(&c - cases);
    EXPECT_EQ(NextCondition(c.item, c.standing), c.condition);
    EXPECT_EQ(JudgeItem(c.item, true, c.standing), c.verdict);
    // The order of items outranks every standing, even one that would otherwise start the video.
    EXPECT_EQ(JudgeItem(c.item, false, c.standing), Toast("请先提现上一档次额度!"));
  }
}

TEST(WithdrawRules, TheRateRisesWithTheLevelAndOnlyTheFirstStepPays) {
  // The pairs sit at the edges: 5% begins at level 26 and 100% at 35.
  const std::pair<int, int> rates[] = {{0, 1}, {25, 1}, {26, 5}, {34, 20}, {35, 100}, {99, 100}};
  for (const auto& [level, rate] : rates) EXPECT_EQ(RateAtLevel(level), rate) << level;

  // The minimum is in fen and the balance in coins, so 30 stands for 3,000.
  EXPECT_EQ(JudgeRateStep(0, 3000, 30), kVideo);
  EXPECT_EQ(JudgeRateStep(0, 2999, 30), Toast("您未达到最小提现金额:0.3元"));
  EXPECT_EQ(JudgeRateStep(2, 90000, 30), Toast("用户等级达到30级,提现比例提升至20%"));
}

}  // namespace
}  // namespace withdraw
