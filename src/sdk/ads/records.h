// What the money and ads service answers, as plain records. The fields are the JSON keys.
// A coin is 1/10,000 yuan and a fen 1/100.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/platform/record.h"

namespace DorvNative::Ads {

// --- Balances

// The coin part of a change of balance.
struct CoinsChangeData {
  // The values of `actionType` that have a listener of their own.
  enum Cause {
    kTaskReward = 0,
    kCoinVideo = 1,
    kAppInstall = 2,  // Counts as a coin video when `isMulti` is set.
    kYesterdayCoins = 4,
    kFullScreenClosed = 5,
  };

  int actionType = 0;
  int number = 0;  // Coins gained.
  int amount = 0;
  int impReward = 0;
  int clickReward = 0;
  bool isMulti = false;
  int installReward = 0;
  int totalNumber = 0;  // The balance afterwards, in coins.
  int totalAmount = 0;
  int tomorrow = 0;
  int tomorrowTotal = 0;
  std::string tips;  // A notice for the player.
  RECORD_FIELDS(actionType, number, amount, impReward, clickReward, isMulti, installReward,
                totalNumber, totalAmount, tomorrow, tomorrowTotal, tips)
};

// The red-packet part of a change of balance, which also arrives alone.
struct CoinChangeFalseData {
  int amount = 0;
  int totalAmount = 0;
  int number = 0;
  int totalNumber = 0;
  RECORD_FIELDS(amount, totalAmount, number, totalNumber)
};

struct CoinChangeBaseData {
  std::optional<CoinChangeFalseData> redReward;
  std::optional<CoinsChangeData> coinsReward;
  RECORD_FIELDS(redReward, coinsReward)
};

// In yuan.
struct MoneyChangeData {
  MoneyChangeData(float money, float total) : money(money), total(total) {}
  MoneyChangeData(double money, double total)
      : money(static_cast<float>(money)), total(static_cast<float>(total)) {}

  float money;
  float total;
};

// The weights of the three kinds of video reward.
struct RewardRateConfig {
  int coins = 0;
  int red = 0;
  int hybrid = 0;
  RECORD_FIELDS(coins, red, hybrid)
};

struct RewardRecordData {
  int actionType = 0;
  int totalReward = 0;
  int impReward = 0;
  int clickReward = 0;
  RECORD_FIELDS(actionType, totalReward, impReward, clickReward)
};

// --- Withdrawals

// A tier of the coin balance.
struct WithDrawJsonMissionData {
  int curMoney = 0;  // In fen.
  int needCount = 0;
  int status = 0;  // 1 while the tier may be withdrawn.
  int taskType = 0;
  int itemType = 0;  // Goes back to the service as the type of the withdrawal.
  int remainTimes = 0;
  int totalCount = 0;  // The same amount in coins.
  RECORD_FIELDS(curMoney, needCount, status, taskType, itemType, remainTimes, totalCount)
};

struct WithDrawMissionData {
  std::vector<WithDrawJsonMissionData> datas;
  RECORD_FIELDS(datas)
};

// A tier of the red-packet balance.
struct WithDrawJsonMissionFalseData {
  int amount = 0;  // In fen.
  int number = 0;
  int dailyWithdrawalTimes = 1;
  int alreadyLevel = 0;
  int needLevel = 0;
  int alreadyLoginDays = 0;
  int needLoginDays = 0;
  int adWatchedCount = 0;
  RECORD_FIELDS(amount, number, dailyWithdrawalTimes, alreadyLevel, needLevel, alreadyLoginDays,
                needLoginDays, adWatchedCount)
};

struct WithDrawMissionFalseData {
  std::vector<WithDrawJsonMissionFalseData> amountList;
  RECORD_FIELDS(amountList)
};

// A past withdrawal.
struct TxRecordData {
  static constexpr const char* kPaid = "已经支付";

  std::string type;
  int money = 0;  // In fen.
  std::string date;
  std::string state;
  RECORD_FIELDS(type, money, date, state)
};

struct TxRecordMissionData {
  std::vector<TxRecordData> data;
  RECORD_FIELDS(data)
};

struct WxWithDrawType {
  static constexpr int DailyOnce = 4, OnlyOnce = 5, LimitCount = 6;
};

// --- Daily sign-in

struct SignTaskItemData {
  int day = 1;
  std::string title;
  std::string amountDesc;
  int needClockInDays = 0;
  int alreadyClockInDays = 0;
  RECORD_FIELDS(day, title, amountDesc, needClockInDays, alreadyClockInDays)
};

struct SignTaskListData {
  std::vector<SignTaskItemData> data;
  RECORD_FIELDS(data)
};

struct SignTaskData {
  int needViewAdCount = 0;
  int alreadyViewAdCount = 0;
  int canCompletedCount = 0;
  bool todayAlreadyClockIn = false;
  SignTaskListData listData;
  RECORD_FIELDS(needViewAdCount, alreadyViewAdCount, canCompletedCount, todayAlreadyClockIn,
                listData)
};

// --- Recommended apps

struct ApkInfoData {
  // Reads "name_icon_state", of which the later parts may be missing. Empty text gives nothing.
  static std::optional<ApkInfoData> CreateFromString(std::string_view text);

  std::string apkName;
  std::string apkIcon;  // A picture, as Base64.
  int apkState = 0;     // 1 once installed.
  std::string apkPkgName;
  RECORD_FIELDS(apkName, apkIcon, apkState, apkPkgName)
};

struct ApkInfoListData {
  std::vector<ApkInfoData> data;
  RECORD_FIELDS(data)
};

// --- Adverts

enum class RedpacketCardAdType { Redpacket, Other, FirstGame };
enum class RedpacketVideoType { GetMoneyDirect, FromRedpacket };
enum class RedpacketVideoErrorReason { None, Skip, ErrorLoad };

// The placements of the advert account.
struct BvoAdConfig {
  static constexpr int INTERSTITIAL_PID = 1001, VIDEO_PID = 1002, BANNER_PID = 1003;
};

}  // namespace DorvNative::Ads
