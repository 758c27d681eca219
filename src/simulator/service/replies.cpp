/*
 * Turns the ledger and the rules into the strings that the game parses. A row struct is filled
 * from them, json::Write makes it an object, and Array joins such objects into a list. The
 * functions change nothing and keep no state, so after a payment or withdrawal the caller must
 * pass the ledger as it stands afterwards. Many sums go out twice, in coins and in fen, with
 * kCoinsPerFen as the rate between them.
 */
#include "simulator/service/replies.h"

#include <fmt/format.h>

#include <ranges>

#include "engine/core/resources.h"
#include "engine/platform/clock.h"
#include "engine/platform/json.h"
#include "engine/platform/strings.h"
#include "simulator/ledger/withdrawing.h"

namespace simulator::replies {
namespace {

// In all of these a number is in coins and an amount in fen.

struct PacketPart {
  // The plain pair is the gain being reported and the total pair is the balance after it. A new
  // field has to go into RECORD_FIELDS as well as the declaration.
  int amount, totalAmount, number, totalNumber;
  RECORD_FIELDS(amount, totalAmount, number, totalNumber)
};

// CoinChange fills this by field name, and C++ wants such names in the order of declaration, so
// the two have to be reordered together.
struct CoinPart {
  Cause actionType;
  int number, amount, impReward, clickReward;
  bool isMulti;
  int installReward, totalNumber, totalAmount, tomorrow, tomorrowTotal;
  std::string tips;
  RECORD_FIELDS(actionType, number, amount, impReward, clickReward, isMulti, installReward,
                totalNumber, totalAmount, tomorrow, tomorrowTotal, tips)
};

struct TierRow {
  int curMoney, needCount, status, taskType;
  Source itemType;
  int remainTimes, totalCount;
  RECORD_FIELDS(curMoney, needCount, status, taskType, itemType, remainTimes, totalCount)
};

struct PacketTierRow {
  int amount, number, dailyWithdrawalTimes, alreadyLevel, needLevel, alreadyLoginDays,
      needLoginDays, adWatchedCount;
  RECORD_FIELDS(amount, number, dailyWithdrawalTimes, alreadyLevel, needLevel, alreadyLoginDays,
                needLoginDays, adWatchedCount)
};

struct RecordRow {
  std::string type;
  int money;
  std::string date, state;
  RECORD_FIELDS(type, money, date, state)
};

struct SignRow {
  int day;
  std::string title, amountDesc;
  int needClockInDays, alreadyClockInDays;
  RECORD_FIELDS(day, title, amountDesc, needClockInDays, alreadyClockInDays)
};

struct AppRow {
  std::string apkName, apkIcon;
  int apkState;
  std::string apkPkgName;
  RECORD_FIELDS(apkName, apkIcon, apkState, apkPkgName)
};

struct RankingRow {
  int rank;
  std::string name;
  int level;
  RECORD_FIELDS(rank, name, level)
};

constexpr int kDailyTask = 4;

// A JSON array of the rows that `toRow` makes.
std::string Array(auto&& items, auto toRow) {
  // The joined view only points at these strings, so they are kept in a vector until the
  // formatting is done. No items give "[]".
  std::vector<std::string> rows;
  for (const auto& item : items) rows.push_back(json::Write(toRow(item)));
  return fmt::format("[{}]", fmt::join(rows, ","));
}

// How far it is to the next tier that can be taken today.
std::string Encouragement(const Ledger& ledger, const Rules& rules) {
  // The first tier with tries left decides, so the order of coinTiers matters. With tiers of 30
  // and 100 fen and 40 fen in the purse, 30 is named as reached; once its tries are used up, the
  // text says that 60 are missing for 100.
  for (const Tier& tier : rules.coinTiers) {
    if (TriesLeft(ledger, Source::kCoins, tier) == 0) continue;
    const int missing = tier.fen - ledger.coins.Fen();
    if (missing <= 0) return fmt::format("已满{}，快去提现吧", YuanText(tier.fen));
    return fmt::format("再赚{}即可提现{}", YuanText(missing), YuanText(tier.fen));
  }
  // No coin tier has a try left today, so there is nothing to encourage.
  return "";
}

// The purse is the one that the source names, and needCount is what it lacks in coins, held at 0
// when the balance exceeds the price. A true result of CheckTier becomes status 0 and a false one
// 1, the reverse of a usual flag.
TierRow ToRow(const Ledger& ledger, Source source, const Tier& tier) {
  const int price = tier.fen * kCoinsPerFen;
  const Purse& purse = source == Source::kCoins ? ledger.coins : ledger.redPackets;
  return {.curMoney = tier.fen,
          .needCount = std::max(0, price - purse.balance),
          .status = CheckTier(ledger, source, tier) ? 0 : 1,
          .taskType = kDailyTask,
          .itemType = source,
          .remainTimes = TriesLeft(ledger, source, tier),
          .totalCount = price};
}

}  // namespace

// The gain is sent as number whatever the cause, and once more in impReward for a video or
// installReward for an install. Other causes leave both at 0 and carry no tips. Dividing by
// kCoinsPerFen drops the remainder, so a gain below one fen has an amount of 0.
std::string CoinChange(const Ledger& ledger, const Rules& rules, Cause cause, Gain gain) {
  const std::string coinPart = json::Write(CoinPart{
      .actionType = cause,
      .number = gain.coins,
      .amount = gain.coins / kCoinsPerFen,
      .impReward = cause == Cause::kVideo ? gain.coins : 0,
      .clickReward = 0,
      .isMulti = false,
      .installReward = cause == Cause::kInstall ? gain.coins : 0,
      .totalNumber = ledger.coins.balance,
      .totalAmount = ledger.coins.Fen(),
      .tomorrow = gain.tomorrow,
      .tomorrowTotal = ledger.tomorrowCoins,
      .tips =
          cause == Cause::kVideo || cause == Cause::kInstall ? Encouragement(ledger, rules) : "",
  });
  // Without red packets the redReward member is left out, not sent as 0. Both parts are JSON
  // already and go in unquoted; the doubled braces print as single ones.
  if (gain.redPackets == 0) return fmt::format(R"({{"coinsReward":{}}})", coinPart);
  return fmt::format(R"({{"redReward":{},"coinsReward":{}}})",
                     PacketChange(ledger, gain.redPackets), coinPart);
}

// A `coins` of 0 sends only new totals, as after a withdrawal from the red packets.
std::string PacketChange(const Ledger& ledger, int coins) {
  return json::Write(PacketPart{.amount = coins / kCoinsPerFen,
                                .totalAmount = ledger.redPackets.Fen(),
                                .number = coins,
                                .totalNumber = ledger.redPackets.balance});
}

std::string Tiers(const Ledger& ledger, const Rules& rules, bool withStarterTier) {
  std::vector<TierRow> rows;
  for (const Tier& tier : rules.coinTiers) rows.push_back(ToRow(ledger, Source::kCoins, tier));
  // One at a time, since the game keeps only the last that it is sent.
  if (const Tier* starter = NextStarterTier(ledger, rules); starter && withStarterTier) {
    // Its itemType marks the red packet purse, which a withdrawal request of that type is then
    // taken from.
    rows.push_back(ToRow(ledger, Source::kRedPackets, *starter));
  }
  return Array(rows, std::identity());
}

std::string PacketTiers(const Ledger& ledger, const Rules& rules) {
  const auto toRow = [&](const Tier& tier) {
    return PacketTierRow{.amount = tier.fen,
                         .number = tier.fen * kCoinsPerFen,
                         .dailyWithdrawalTimes = TriesLeft(ledger, Source::kRedPackets, tier),
                         .alreadyLevel = ledger.level,
                         .needLevel = tier.level,
                         .alreadyLoginDays = ledger.loginDays,
                         .needLoginDays = tier.loginDays,
                         // To the game this is the videos required, and 3 marks a starter tier.
                         .adWatchedCount = 0};
  };
  // Wrapped in an object, unlike the bare arrays of the other lists.
  return fmt::format(R"({{"amountList":{}}})", Array(rules.packetTiers, toRow));
}

std::string Records(const Ledger& ledger) {
  // Reversing a view copies no withdrawals and leaves the ledger's own order, oldest first, as it
  // is.
  return Array(ledger.withdrawals | std::views::reverse, [](const Withdrawal& withdrawal) {
    const LocalTime::Fields date = LocalTime{withdrawal.time}.Split();
    return RecordRow{.type = withdrawal.source == Source::kCoins ? "现金提现" : "红包提现",
                     .money = withdrawal.fen,
                     .date = fmt::format("{}.{}.{}", date.year, date.month, date.day),
                     .state = "已经支付"};
  });
}

std::string SignTiers(const Ledger& ledger, const Rules& rules) {
  return Array(rules.signTiers, [&](const SignTier& tier) {
    return SignRow{.day = tier.days,
                   .title = fmt::format("{}日打卡领钱", tier.days),
                   .amountDesc = HasTaken(ledger, tier) ? "已领取" : YuanText(tier.fen),
                   .needClockInDays = tier.days,
                   .alreadyClockInDays = ledger.clockInDays};
  });
}

std::string Apps(const Ledger& ledger, const Rules& rules) {
  return Array(rules.apps, [&](const App& app) {
    // Filled by position, so the order has to follow AppRow: two strings swapped by mistake would
    // still compile. A true IsInstalled becomes an apkState of 1.
    return AppRow{app.name, Picture(app.icon), IsInstalled(ledger, app.package), app.package};
  });
}

std::string AppOffer(const Ledger& ledger, const Rules& rules) {
  const App* app = OfferedApp(ledger, rules);
  // The underscores separate the three parts, so an app's name must not contain one; the standard
  // Base64 alphabet has none.
  return app ? fmt::format("{}_{}_0", app->name, Picture(app->icon)) : "";
}

std::string Ranking(const Ledger& ledger, const Rules& rules, int places) {
  // One row is the most there is, however many places are asked for.
  if (places < 1) return "[]";
  return fmt::format("[{}]", json::Write(RankingRow{1, rules.playerName, ledger.level}));
}

// Keys come from the data, so the object is put together by hand, with both sides quoted. Values
// go out as strings even when they look like numbers, and an empty store gives "{}".
std::string GameData(const Ledger& ledger) {
  std::vector<std::string> members;
  for (const auto& [key, value] : ledger.gameData) {
    members.push_back(json::Quote(key) + ':' + json::Quote(value));
  }
  return fmt::format("{{{}}}", fmt::join(members, ","));
}

std::string Picture(std::string_view sprite) {
  // A picture that cannot be read gives an empty string, not an error.
  return EncodeBase64(resources::Read(fmt::format("art/{}.svg", sprite)).value_or(""));
}

}  // namespace simulator::replies
