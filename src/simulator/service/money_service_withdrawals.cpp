#include "engine/platform/clock.h"
#include "simulator/service/money_service.h"

namespace simulator {
namespace {

constexpr int kBigWithdrawalFen = 1000;

// Besides a tier's own type the game may send 4, 5 or 6, which all mean coins.
Source SourceOf(int type) {
  return type == static_cast<int>(Source::kRedPackets) ? Source::kRedPackets : Source::kCoins;
}

}  // namespace

void MoneyService::DefineWithdrawals() {
  Define("getMinTxAmount", [this] { return rules_.leastWithdrawalFen; });
  Define("is1000Available", [this] { return ledger().coins.Fen() >= kBigWithdrawalFen; });
  Define("getFirstTxVideoCount", [this] {
    const int leastPay = rules_.video.coins.min;
    return (rules_.coinTiers.front().fen * kCoinsPerFen + leastPay - 1) / leastPay;
  });

  Define("getTaskState4Kesti", [this](java::Ref listener) {
    phone_.Later([this, listener] {
      // In the true mode the game would list a starter tier among the coin tiers.
      const bool mayBeFalseMode = phone_.settings.tof <= 0;
      courier_.Tell(listener, "onTaskCallBack", !ledger().today.tries.empty(),
                    replies::Tiers(ledger(), rules_, mayBeFalseMode));
    });
  });
  Define("getRedPacketWithdrawalItems", [this](java::Ref listener) {
    phone_.Later([this, listener] {
      courier_.Tell(listener, "onCallback", replies::PacketTiers(ledger(), rules_));
    });
  });
  Define("getTxRecord4Kesti", [this](java::Ref listener) {
    phone_.Later(
        [this, listener] { courier_.Tell(listener, "onCallBack", replies::Records(ledger())); });
  });

  Define("wxtx", [this](int fen, int type, java::Ref listener) {
    Withdraw(WithdrawTier, SourceOf(type), fen, listener);
  });
  Define("txAll", [this](java::Ref listener) {
    Withdraw(WithdrawAmount, Source::kCoins, ledger().coins.Fen(), listener);
  });
  Define("txRandom", [this](java::Ref listener) {
    const int fen = account_.Dice().Range(rules_.leastWithdrawalFen, ledger().coins.Fen() + 1);
    Withdraw(WithdrawAmount, Source::kCoins, fen, listener);
  });
}

void MoneyService::Withdraw(Withdrawer withdraw, Source source, int fen,
                            const java::Ref& listener) {
  const Outcome outcome = phone_.settings.withdraw;
  if (outcome == Outcome::kSilent) return;
  if (outcome == Outcome::kFail) {
    return phone_.TellLater(listener, "onFail", "提现失败，请稍后重试");
  }
  phone_.Later([=, this] {
    const Refusal refusal = account_.Change([&](Ledger& ledger) {
      return withdraw(ledger, rules_, {source, fen, wallclock::Now().ms});
    });
    if (refusal) {
      courier_.Tell(listener, "onFail", *refusal);
      // The game may have been closed over the first notice, and then believes itself signed in.
      if (ledger().loggedOut) AskForRelogin();
      return;
    }
    // First, so that the game holds the new total when it refreshes after the success.
    if (source == Source::kRedPackets) AnnouncePackets(0);
    courier_.Tell(listener, "onSuccess", std::int64_t{fen} * kCoinsPerFen, std::int64_t{fen});
  });
}

}  // namespace simulator
