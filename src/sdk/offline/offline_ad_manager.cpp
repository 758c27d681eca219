/*
 * Produces sample answers for rewards, withdrawals and sign-in, and keeps the running totals in
 * memory. Init fills the records and tiers that the header's getters hand out. Coin videos add to
 * coinsChangeData and WxWithDraw takes from it, while red packets and task rewards raise money or
 * coins and then tell the listeners. Results go out either through the caller's callback or
 * through a listener list, before the method returns.
 */
#include "sdk/offline/offline_ad_manager.h"

#include "engine/platform/json.h"
#include "framework/tables/table_rows.h"
#include "framework/tools/my_random.h"
#include "sdk/bridge/bvo_hb.h"

namespace DorvNative::Ads {
namespace {

using DorvUtils::MyRandom;

// The rate that ties every amount in fen to its coins here: a video's 5 fen are 500 coins.
constexpr int kCoinsPerFen = 100;
constexpr int kTierAmounts[] = {30, 50, 100, 200, 500, 1000};
constexpr int kRecordCount = 20;
constexpr int kVideoFen = 5;
constexpr int kTaskCoins = 100;
constexpr float kTaskMoney = 0.1f;

struct SignTier {
  int day;
  const char* reward;
};
constexpr SignTier kSignTiers[] = {{1, "0.5元"},  {3, "2元"},    {7, "5元"},   {12, "8元"},
                                   {20, "10元"},  {30, "12元"},  {50, "30元"}, {80, "50元"},
                                   {100, "80元"}, {150, "120元"}};

struct RedPacketTier {
  int fen, level, loginDays;
};
constexpr RedPacketTier kRedPacketTiers[] = {
    {300, 25, 1}, {500, 26, 2}, {1000, 27, 3}, {2000, 28, 4}, {3000, 29, 5}};

TxRecordData SampleRecord() {
  // The array size is passed as the upper bound, so this relies on the integer Range leaving that
  // bound out: six amounts, indexes 0 to 5.
  return {.money = kTierAmounts[MyRandom::Range(0, static_cast<int>(std::size(kTierAmounts)))],
          .date = "2022.3.25",
          .state = MyRandom::Range(0.0f, 1.0f) > 0.5f ? TxRecordData::kPaid : "支付失败"};
}

// The coin price follows from the amount: a tier of 30 fen has a totalCount of 3000.
WithDrawJsonMissionData SampleTier(int fen) {
  return {.curMoney = fen,
          .needCount = 2000,
          .status = 2,
          .taskType = 6,
          .itemType = 1,
          .remainTimes = 3,
          .totalCount = fen * kCoinsPerFen};
}

}  // namespace

void BaseRPAdManager::Init() {
  playTime_.startTimeStamp = GetTimeStamp();
  coinsChangeData = {.actionType = CoinsChangeData::kCoinVideo};
  // Resizing and overwriting, like the clear below, keeps a repeated Init at 20 records and six
  // tiers instead of adding more. The money and coins members are not reset.
  dataRecords.resize(kRecordCount);
  std::ranges::generate(dataRecords, SampleRecord);
  withDrawJsonMissionData.clear();
  for (const int fen : kTierAmounts) withDrawJsonMissionData.push_back(SampleTier(fen));
}

void BaseRPAdManager::Init(bool /*allowWechatLogin*/) {
  // Must come first: it builds the tiers that are changed below, and front() needs at least one.
  Init();
  for (WithDrawJsonMissionData& tier : withDrawJsonMissionData) tier.status = 1;
  withDrawJsonMissionData.front().itemType = 2;
}

void BaseRPAdManager::WxLogin(LoginCallback action) {
  CallIfSet(action, true, "https://example.org/avatar.png", "測試用戶", 0, 5);
}

void BaseRPAdManager::ShowCoinVideoAd(int /*adType*/, CoinVideoCallback callback) {
  // amount and number hold the latest gain, the totals the running sum. After two videos from a
  // fresh start they read 5 and 500, and 10 and 1000.
  coinsChangeData.amount = kVideoFen;
  coinsChangeData.number = kVideoFen * kCoinsPerFen;
  coinsChangeData.totalAmount += coinsChangeData.amount;
  coinsChangeData.totalNumber += coinsChangeData.number;
  CallIfSet(callback, true, coinsChangeData, "");
}

void BaseRPAdManager::ShowCardAd(RedpacketCardAdType type) {
  // Indexed by the enum's value, so the names must follow its order, and a new enumerator needs a
  // name here.
  constexpr const char* kNames[] = {"Redpacket", "Other", "FirstGame"};
  Log("ShowCardAd{}", kNames[static_cast<int>(type)]);
}

float BaseRPAdManager::GenerateMoney() const {
  constexpr float kFirstPacket = 66, kCeiling = 90, kLeast = 0.01f;
  // With a total of 0 the packet pays 66; from 66 up to 90 it pays a random 0.1 to 1.0; from 90 on
  // it pays 0.01.
  if (money >= kCeiling) return kLeast;
  return money >= kFirstPacket ? MyRandom::Range(0.1f, 1.0f) : kFirstPacket;
}

void BaseRPAdManager::GetRedpacket(RewardCallback callback) {
  // Drawn once and kept, since a second call could give another random amount.
  const float amount = GenerateMoney();
  // The total is raised before anyone is told, so the callback and then the listeners see the new
  // sum.
  money += amount;
  CallIfSet(callback, true, amount, money);
  onAnyMoneyChanged(amount, money);
}

void BaseRPAdManager::GetTaskRewardA() {
  money += kTaskMoney;
  onAnyMoneyChanged(kTaskMoney, money);
}

void BaseRPAdManager::GetTaskReward(int /*taskCode*/, int /*param*/, bool /*isDouble*/,
                                    CoinsChangedDelegate onCoinsChange) {
  coins += kTaskCoins;
  // Both calls carry a default record: they tell that coins have changed, not by how much.
  onCoinsChange({});
  onAnyCoinsChanged({});
}

void BaseRPAdManager::GetRedPacketReward() {
  // Fixed figures at the usual rate, 5 to 500 and 65 to 6500. No stored total changes.
  onRedPacketChangeOfFalse({.amount = 5, .totalAmount = 65, .number = 500, .totalNumber = 6500});
}

void BaseRPAdManager::GetRedPacketWithdrawalItems() {
  WithDrawMissionFalseData items;
  for (const RedPacketTier& tier : kRedPacketTiers) {
    items.amountList.push_back({.amount = tier.fen,
                                .number = tier.fen * kCoinsPerFen,
                                .alreadyLevel = 4,
                                .needLevel = tier.level,
                                .needLoginDays = tier.loginDays});
  }
  onRedPacketWithdrawalItemsCallbackOfFalse(items);
}

void BaseRPAdManager::WxWithDraw(ResultCallback callback, int moneyFen, int /*type*/) {
  // Withdrawing 30 fen takes 3000 coins and 30 fen from the totals, and one remaining use from the
  // 30 fen tier. An amount that matches no tier still lowers the totals.
  coinsChangeData.totalNumber -= moneyFen * kCoinsPerFen;
  coinsChangeData.totalAmount -= moneyFen;
  for (WithDrawJsonMissionData& tier : withDrawJsonMissionData) {
    if (tier.curMoney == moneyFen) --tier.remainTimes;
  }
  CallIfSet(callback, true, "");
}

void BaseRPAdManager::GetSignTask4Kesti() {
  SignTaskData task{.needViewAdCount = 6};
  for (const auto& [day, reward] : kSignTiers) {
    // The day serves as key, title and requirement at once: the second tier asks for 3 days, of
    // which 1 is already done.
    task.listData.data.push_back({.day = day,
                                  .title = fmt::format("{}日打卡领钱", day),
                                  .amountDesc = reward,
                                  .needClockInDays = day,
                                  .alreadyClockInDays = 1});
  }
  Log("------------------------{}", json::Write(task.listData));
  onSignTaskCallback(task);
}

std::optional<ApkInfoListData> BaseRPAdManager::GetDLApkInfo() {
  return ApkInfoListData{{{.apkName = "示例应用", .apkState = -1, .apkPkgName = "testtest"}}};
}

void BaseRPAdManager::StartTargetApk() { BVO::BvoHB::StartTargetApk(); }

std::string BaseRPAdManager::GetGameConfig() {
  return json::Write(DensityData{"2", "2", "2", "2"});
}

void BaseRPAdManager::Share(const std::string& url, int type) { BVO::BvoHB::Share(url, type); }

}  // namespace DorvNative::Ads
