// The fixed numbers, addresses and quests of the legacy red packets.
#pragma once

#include <array>
#include <span>
#include <string>

#include "framework/settings/url_config.h"

namespace DorvNative::RedPacket {

enum QuestId {
  kPlayMinutesQuest,
  kPassLevelsQuest,
  kOpenPacketsQuest,
  kSignQuest,
  kWithdrawQuest,
  kBuyItemsQuest,
  kQuestCount,
};

// One number to a quest, by its id.
using QuestNumbers = std::array<int, kQuestCount>;

struct QuestData {
  int id;
  // The targets of the successive rewards.
  std::span<const int> total;
  // "{x}" stands for the target.
  const char* description;
  // Shown on the quest board.
  bool enableQuest = true;
  bool nextDayRefresh = true;
  const char* rewardString = "奖励:现金红包";
};

class RedpacketConfig {
  static constexpr int kMinutes[] = {5, 10, 15, 30, 45, 60};
  static constexpr int kLevels[] = {5, 10, 15, 20, 25, 30};
  static constexpr int kPackets[] = {3, 6, 9, 12, 15, 18};
  static constexpr int kSigns[] = {1};
  static constexpr int kWithdrawals[] = {1, 2};
  static constexpr int kItems[] = {1, 2, 3, 4, 5, 6};

 public:
  static constexpr int FreeRedpacketLevel = 3;
  static constexpr float ClickOnStraightMax = 99;
  static constexpr int RollAmountMax = 10;
  // The least that can be withdrawn, in yuan.
  static constexpr int TotalMoneyMax = 100;
  // Up to this many yuan a red packet cannot be given up.
  static constexpr float MoneyFirstCheck = 20;

  static const std::string& URL_Privacy_Policy() { return URLConfig::I().userPrivacy; }
  static const std::string& URL_User_Agreement() { return URLConfig::I().userAgreement; }

  static constexpr std::array<QuestData, kQuestCount> Quests{{
      {kPlayMinutesQuest, kMinutes, "累计在线{x}分钟"},
      {kPassLevelsQuest, kLevels, "累计通关{x}关"},
      {kOpenPacketsQuest, kPackets, "累积打开{x}个红包"},
      {kSignQuest, kSigns, "进行签到{x}次"},
      {kWithdrawQuest, kWithdrawals, "提现功能申请提现{x}次"},
      {kBuyItemsQuest, kItems, "累计购买道具{x}次", /*enableQuest=*/false},
  }};
};

}  // namespace DorvNative::RedPacket
