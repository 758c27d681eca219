/*
 * Judges whether a withdrawal may go ahead and words the refusal when it may not. Each judging
 * function takes the player's standing as arguments, keeps nothing between calls, and returns at
 * the first check that decides the matter, so the order of the checks also settles which message
 * the player sees.
 */
#include "cash/withdraw/withdraw_rules.h"

#include <fmt/core.h>

#include <algorithm>

#include "cash/common/money.h"
#include "cash/managers/frb_manager_server.h"
#include "cash/managers/rb_manager.h"
#include "framework/tools/capped.h"

namespace withdraw {
namespace {

constexpr const char* kCheaperFirst = "请先提现上一档次额度!";

int MissingDays(const Item& item, int extraLoginDays) {
  // Counted in 64 bits, so the subtraction itself cannot overflow. With 7 days needed, 3 done and
  // 1 extra, 3 are missing; zero or less means that none are.
  return Capped(std::int64_t{item.needLoginDays} - item.alreadyLoginDays - extraLoginDays);
}

}  // namespace

Verdict Refuse(std::string toast) { return {Verdict::kToast, std::move(toast)}; }

std::string TriesText(int tries) { return fmt::format("今日剩余{}次", tries); }

std::string TriesText(const Tier& tier) {
  return tier.remainTimes != 0 ? TriesText(tier.remainTimes) : "明日再来";
}

Verdict JudgeTier(const Tier& tier, bool isCheapest, int coins) {
  if (!isCheapest) return Refuse(kCheaperFirst);
  if (tier.remainTimes <= 0) return Refuse("今日提现次数已用完，请提现其他额度!");
  const bool isReady = tier.status == RBSDKWrapper::kTierAllowed && coins >= tier.totalCount;
  return {isReady ? Verdict::kVideo : Verdict::kTipDialog};
}

bool IsUsedUp(const Tier& tier, const std::vector<Record>& records) {
  return tier.remainTimes <= 0 && std::ranges::count(records, tier.curMoney, &Record::money) > 0;
}

Verdict JudgeItem(const Item& item, bool isCheapest, const FalseStanding& standing) {
  if (!isCheapest) return Refuse(kCheaperFirst);
  if (standing.fen < item.amount) return {Verdict::kTipDialog};
  // Without the new reward this branch always refuses: with no days missing, the text falls back
  // to the level.
  if (!standing.isNewReward) return Refuse(DaysOrLevelText(item, standing.extraLoginDays));
  const int missing = SubtractCapped(item.adWatchedCount, standing.videosWatched);
  if (missing > 0) return Refuse(fmt::format("再观看{}次红包广告即可提现", missing));
  return {Verdict::kVideo};
}

Condition NextCondition(const Item& item, const FalseStanding& standing) {
  // Tested before the balance, so such an item reports no condition even to a player with too few
  // fen.
  if (item.adWatchedCount == RBSDKWrapper::kVideosForFalseTier) return Condition::kNone;
  if (standing.fen < item.amount) return Condition::kBalance;
  return MissingDays(item, standing.extraLoginDays) > 0 ? Condition::kLoginDays : Condition::kLevel;
}

std::string DaysOrLevelText(const Item& item, int extraLoginDays) {
  const int days = MissingDays(item, extraLoginDays);
  if (days > 0) return fmt::format("您还需要登陆{}天才能提现\n点击下方按钮获取更多红包吧~", days);
  return fmt::format("您的玩家等级达到{}级才能提现\n点击下方按钮获取更多红包吧~", item.needLevel);
}

int RateAtLevel(int level) {
  // The steps ascend, so the last one reached wins: level 28 passes 1 and 26 but not 30, which
  // gives 5. A level below 1 still gets the first rate.
  int rate = kRateSteps.front().rateLimit;
  for (const RateStep& step : kRateSteps) {
    if (level >= step.roleLvLimit) rate = step.rateLimit;
  }
  return rate;
}

Verdict JudgeRateStep(int step, int coins, int minimumFen) {
  if (step > 0) {
    // Later steps are refused whatever the balance: step 2 names level 30 and 20%. A step past the
    // table makes at() throw.
    const auto [level, rate] = kRateSteps.at(static_cast<size_t>(step));
    return Refuse(fmt::format("用户等级达到{}级,提现比例提升至{}%", level, rate));
  }
  if (coins / kCoinsPerFen >= minimumFen) return {Verdict::kVideo};
  return Refuse(fmt::format("您未达到最小提现金额:{}元", ShortYuanText(minimumFen)));
}

}  // namespace withdraw
