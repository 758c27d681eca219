#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/error.h"
#include "engine/core/resources.h"
#include "engine/platform/json.h"
#include "engine/platform/random.h"
#include "engine/platform/strings.h"
#include "simulator/ledger/earning.h"
#include "simulator/ledger/withdrawing.h"

namespace simulator {
namespace {

using testing::HasSubstr;

class LedgerTest : public testing::Test {
 protected:
  static constexpr int kDay = 20000;

  Gain Watch(VideoPays pays, bool isContinue = false) {
    return WatchVideo(ledger, rules, {pays, isContinue}, random);
  }

  const Rules rules = Rules::Load();
  Random random{7};
  Ledger ledger = OpenLedger(rules, kDay, random);
};

TEST_F(LedgerTest, TheFirstTierTakesFiveVideos) {
  for (int player = 0; player < 50; ++player) {
    ledger = OpenLedger(rules, kDay, random);
    while (CheckTier(ledger, Source::kCoins, rules.coinTiers.front())) Watch(VideoPays::kCoins);
    EXPECT_EQ(ledger.videos, 5);
  }
}

TEST_F(LedgerTest, ARefusedWithdrawalSaysWhyAndChangesNothing) {
  const struct {
    Source source;
    int fen;
    void (*spoil)(Ledger&);
    const char* reason;
  } cases[] = {
      {Source::kCoins, 30, [](Ledger& l) { l.loggedOut = true; }, "登录已失效"},
      {Source::kCoins, 31, [](Ledger&) {}, "没有这个提现额度"},
      {Source::kCoins, -30, [](Ledger&) {}, "没有这个提现额度"},
      {Source::kRedPackets, 200, [](Ledger&) {}, "没有这个提现额度"},
      {Source::kCoins, 30, [](Ledger& l) { SetBalance(l.coins, 2999); }, "余额不足"},
      {Source::kCoins, 30,
       [](Ledger& l) {
         l.today.tries = {{Source::kCoins, 30}};
       },
       "次数已用完"},
      {Source::kRedPackets, 500, [](Ledger& l) { l.level = 9; }, "达到10级"},
      {Source::kRedPackets, 500, [](Ledger& l) { l.loginDays = 1; }, "登录满2天"},
  };
  SetBalance(ledger.coins, 50000);
  SetBalance(ledger.redPackets, 50000);
  ledger.level = 10;
  ledger.loginDays = 2;
  for (const auto& [source, fen, spoil, reason] : cases) {
    Ledger spoilt = ledger;
    spoil(spoilt);
    const std::string before = json::Write(spoilt);
    EXPECT_THAT(WithdrawTier(spoilt, rules, {source, fen}).value_or("paid"), HasSubstr(reason));
    EXPECT_EQ(json::Write(spoilt), before);
  }
  EXPECT_FALSE(WithdrawTier(ledger, rules, {Source::kRedPackets, 500}));
  EXPECT_EQ(ledger.redPackets.balance, 0);
  EXPECT_EQ(ledger.coins.balance, 50000);
}

TEST_F(LedgerTest, TheDailyLimitCountsOnlyPaidVideos) {
  Watch(VideoPays::kNothing);
  for (int i = 0; i < rules.video.continuesPerDay; ++i) Watch(VideoPays::kCoins, true);
  EXPECT_EQ(ContinuesLeft(ledger, rules), 0);
  EXPECT_EQ(PaidVideosLeft(ledger, rules), rules.video.paidPerDay - rules.video.continuesPerDay);
}

TEST_F(LedgerTest, WhatWasPutByCanBeCollectedOnlyOnTheNextDay) {
  const int putBy = Watch(VideoPays::kCoins).tomorrow;
  ASSERT_GT(putBy, 0);
  EXPECT_EQ(CollectYesterday(ledger), 0);
  Ledger late = ledger;
  TurnDay(late, kDay + 2);
  EXPECT_EQ(CollectYesterday(late), 0);

  TurnDay(ledger, kDay + 1);
  EXPECT_EQ(CollectYesterday(ledger), putBy);
  EXPECT_EQ(CollectYesterday(ledger), 0);
  TurnDay(ledger, kDay);
  EXPECT_EQ(ledger.loginDays, 2);
}

TEST_F(LedgerTest, AnyRunOfChangesAddsUp) {
  SetBalance(ledger.redPackets, kLargestBalance - 5000);
  for (int step = 0; step < 5000; ++step) {
    const auto source = static_cast<Source>(random.Range(1, 3));
    const int fen = random.Range(-1, 11) * 10;
    switch (random.Range(0, 6)) {
      case 0:
        Watch(static_cast<VideoPays>(random.Range(0, 4)));
        break;
      case 1:
        EarnPacket(ledger, rules, random);
        break;
      case 2:
        WithdrawTier(ledger, rules, {source, fen});
        break;
      case 3:
        WithdrawAmount(ledger, rules, {Source::kCoins, fen});
        break;
      case 4:
        CollectYesterday(ledger);
        break;
      default:
        TurnDay(ledger, ledger.today.day + 1);
    }
    ASSERT_TRUE(ledger.coins.AddsUp() && ledger.redPackets.AddsUp()) << step;
  }
  std::int64_t recorded = 0;
  for (const Withdrawal& withdrawal : ledger.withdrawals) recorded += withdrawal.fen * kCoinsPerFen;
  EXPECT_GT(recorded, 0);
  EXPECT_EQ(recorded, ledger.coins.withdrawn + ledger.redPackets.withdrawn);
}

TEST(RulesTest, ABrokenFileIsRefusedByName) {
  const std::string good = *resources::Read("config/service.json");
  for (const std::string& text : {good.substr(0, 100), std::string("{}"),
                                  ReplaceAll(good, R"("perLevel": 4)", R"("perLevel": 0)"),
                                  ReplaceAll(good, R"("max": 740)", R"("max": 1)"),
                                  ReplaceAll(good, R"("fen": 50,)", R"("fen": 5,)")}) {
    EXPECT_THAT([&] { Rules::Parse(text); },
                testing::ThrowsMessage<Error>(HasSubstr("config/service.json: ")));
  }
}

}  // namespace
}  // namespace simulator
