#include "simulator/ledger/withdrawing.h"

#include <fmt/core.h>

#include <algorithm>

namespace simulator {
namespace {

constexpr const char* kBalanceShort = "余额不足，再攒一攒吧";

auto& PurseOf(auto& ledger, Source source) {
  return source == Source::kCoins ? ledger.coins : ledger.redPackets;
}

const Tier* FindIn(const std::vector<Tier>& tiers, int fen) {
  const auto found = std::ranges::find(tiers, fen, &Tier::fen);
  return found == tiers.end() ? nullptr : &*found;
}

const Tier* FindTier(const Rules& rules, Source source, int fen) {
  if (source == Source::kCoins) return FindIn(rules.coinTiers, fen);
  const Tier* starter = FindIn(rules.starterTiers, fen);
  return starter ? starter : FindIn(rules.packetTiers, fen);
}

void PayOut(Ledger& ledger, const Withdrawal& withdrawal) {
  Purse& purse = PurseOf(ledger, withdrawal.source);
  const int coins = withdrawal.fen * kCoinsPerFen;
  purse.balance -= coins;
  purse.withdrawn += coins;
  ledger.withdrawals.push_back(withdrawal);
}

}  // namespace

int TriesLeft(const Ledger& ledger, Source source, const Tier& tier) {
  const auto used = std::ranges::count_if(ledger.today.tries, [&](const Withdrawal& made) {
    return made.source == source && made.fen == tier.fen;
  });
  return std::max(0, tier.triesPerDay - static_cast<int>(used));
}

Refusal CheckTier(const Ledger& ledger, Source source, const Tier& tier) {
  if (PurseOf(ledger, source).Fen() < tier.fen) return kBalanceShort;
  if (TriesLeft(ledger, source, tier) == 0) return "该额度今日次数已用完，请明日再来";
  if (ledger.level < tier.level) return fmt::format("用户等级达到{}级才能提现", tier.level);
  if (ledger.loginDays < tier.loginDays) return fmt::format("登录满{}天才能提现", tier.loginDays);
  return {};
}

const Tier* NextStarterTier(const Ledger& ledger, const Rules& rules) {
  for (const Tier& tier : rules.starterTiers) {
    if (TriesLeft(ledger, Source::kRedPackets, tier) > 0) return &tier;
  }
  return nullptr;
}

Refusal WithdrawTier(Ledger& ledger, const Rules& rules, const Withdrawal& request) {
  if (ledger.loggedOut) return kLoginExpired;
  const Tier* tier = FindTier(rules, request.source, request.fen);
  if (!tier) return "没有这个提现额度";
  if (Refusal refusal = CheckTier(ledger, request.source, *tier)) return refusal;
  ledger.today.tries.push_back(request);
  PayOut(ledger, request);
  return {};
}

Refusal WithdrawAmount(Ledger& ledger, const Rules& rules, const Withdrawal& request) {
  if (ledger.loggedOut) return kLoginExpired;
  if (request.fen < rules.leastWithdrawalFen) {
    return fmt::format("满{}才能提现", YuanText(rules.leastWithdrawalFen));
  }
  if (PurseOf(ledger, request.source).Fen() < request.fen) return kBalanceShort;
  PayOut(ledger, request);
  return {};
}

std::string YuanText(int fen) { return fmt::format("{}元", fen / 100.0); }

}  // namespace simulator
