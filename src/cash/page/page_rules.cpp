/*
 * Decides whether a withdrawal may go on to its video, and works out the page's amounts, texts,
 * grid height and bonus ranges. It keeps no state: each answer follows from the arguments and the
 * constants here.
 */
#include "cash/page/page_rules.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>

#include "cash/common/money.h"
#include "cash/managers/rb_manager.h"

namespace page {
namespace {

using withdraw::Refuse;

struct BonusStep {
  double gameCoinsBelow;
  BonusRange range;
};
// Limits must rise, since BonusFor takes the first one above the player's coins.
constexpr BonusStep kBonusSteps[] = {
    {200'000, {6'000, 20'000}}, {1'200'000, {1'000, 9'000}}, {2'400'000, {600, 2'000}}};
constexpr BonusRange kLeastBonus{100, 1'000};

double Fen(int coins) { return static_cast<double>(coins) / kCoinsPerFen; }

}  // namespace

std::optional<Verdict> JudgeTier(const std::vector<Tier>& tiers, int index) {
  if (index < 0 || index >= std::ssize(tiers)) return std::nullopt;
  // Tiers are used up in order: while tier 0 has a try left, tier 1 is refused, whatever its own
  // status.
  if (index > 0 && tiers[index - 1].remainTimes > 0) return Refuse("请先提现上一档金额");

  const Tier& tier = tiers[index];
  if (tier.remainTimes <= 0) return Refuse("今日次数已用完,明日可提现");
  if (tier.status == RBSDKWrapper::kTierNotReached) return Verdict{Verdict::kTipDialog};
  if (tier.status == RBSDKWrapper::kTierAllowed) return Verdict{Verdict::kVideo};
  return std::nullopt;
}

Verdict JudgeWholeBalance(int coins, int minimumFen) {
  // Compared with the fraction kept, so a balance just short of the minimum is not rounded up to
  // it.
  if (Fen(coins) >= minimumFen) return {Verdict::kVideo};
  return Refuse(fmt::format("您未满足最小提现金额{}元", ShortYuanText(minimumFen)));
}

// For example, 12.5 fen becomes 12 and gives 0.12 yuan, while 13.5 becomes 14 and gives 0.14.
float RoundedYuan(int coins) { return static_cast<float>(std::rint(Fen(coins)) / kFenPerYuan); }

std::string StateText(const Record& record) {
  return record.state == Record::kPaid ? "支付成功" : "支付失败";
}

std::string SuccessText(int coins) {
  return fmt::format("恭喜你提现<color=red>{}元</color>成功！", YuanText(coins / kCoinsPerFen));
}

std::string BalanceTipText(float yuan, bool isEnough) {
  if (!isEnough) return fmt::format("您的账户余额不足{}元，\n还需要继续积攒！", yuan);
  return fmt::format("您的当前余额已达到{}元，\n您可以直接点击下方直接领现金按钮快速提现！", yuan);
}

float RecordGridOverhang(int rows) {
  // Ten rows take 2000 and stand 100 over the track. Five count as eight, 1600, and give -300.
  return std::max(rows, kFewestRecordRows) * kRecordPitch - kRecordTrackHeight;
}

BonusRange BonusFor(double gameCoins) {
  for (const BonusStep& step : kBonusSteps) {
    // The limit itself belongs to the next step: 199,999 draws from 6,000 up, but 200,000 from
    // 1,000 up.
    if (gameCoins < step.gameCoinsBelow) return step.range;
  }
  return kLeastBonus;
}

}  // namespace page
