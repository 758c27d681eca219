// The saved record of the legacy red packets, and the rules of its days, sign-in and quests.
#pragma once

#include <cstdint>
#include <vector>

#include "cash/legacy/redpacket_config.h"
#include "engine/platform/clock.h"
#include "engine/platform/record.h"

namespace DorvNative::RedPacket {

// Fields that no rule reads are kept so that a stored record loses nothing.
struct RedpacketData {
  float rollHbCrash = 0;
  int phoneFrag = 0;
  int redpacketCount = 0;  // Red packets given up.
  int rollAmount = RedpacketConfig::RollAmountMax;
  float money = 0;   // Mirrors the service's total, in yuan.
  int coins = 0;     // Mirrors the service's coins.
  int dailyDay = 0;  // Days signed in this round.
  bool hasDailySigned = false;
  bool firstOpenGameRedpacket = false;
  bool hasGetFirstBigRedpacket = false;
  std::int64_t currentDay = 0;
  std::int64_t dataInitalDay = 0;  // The day number of the last daily reset.
  int todayPlaySeconds = 0;
  int todayPassLevel = 0;
  int todayOpenRedpacket = 0;
  int todayBuyItem = 0;
  int todayRequestWithdraw = 0;
  bool isTodayFistCountDown = false;
  int todayOpenCountDownHbNub = 0;
  std::int64_t countDownHbStamp = 0;
  int ClickStraightRound = 0;
  bool isFistRealTx = false;
  std::int64_t realTxTimeStamp = 0;
  bool isTodayAlreadyTx = false;
  bool hasClickOnStraight = false;
  std::vector<int> questStep = std::vector<int>(kQuestCount);  // Rewards taken, by quest.

  RECORD_FIELDS(rollHbCrash, phoneFrag, redpacketCount, rollAmount, money, coins, dailyDay,
                hasDailySigned, firstOpenGameRedpacket, hasGetFirstBigRedpacket, currentDay,
                dataInitalDay, todayPlaySeconds, todayPassLevel, todayOpenRedpacket, todayBuyItem,
                todayRequestWithdraw, isTodayFistCountDown, todayOpenCountDownHbNub,
                countDownHbStamp, ClickStraightRound, isFistRealTx, realTxTimeStamp,
                isTodayAlreadyTx, hasClickOnStraight, questStep)

  void AfterRead() { questStep.resize(kQuestCount); }
};

// --- Days

inline constexpr int kSecondsPerMinute = 60;
inline constexpr int kSignRoundDays = 7;

// Whole local days since 1970.
std::int64_t DayNumber(LocalTime time);
// Whether the day has turned since `lastDay`, which it does at 03:00.
bool HasDayTurned(std::int64_t lastDay, LocalTime now);
// Clears all that counts for one day only.
void BeginDay(RedpacketData& data, LocalTime now);

// --- Quests

struct QuestProgress {
  int value;
  int target;  // Of the next reward, or of the last once all are taken.
  bool isComplete;

  bool IsReached() const { return value >= target; }
  bool CanClaim() const { return IsReached() && !isComplete; }
};

constexpr bool IsQuest(int id) { return id >= 0 && id < kQuestCount; }
// Raises an error when there is no such quest.
QuestProgress ProgressOf(const RedpacketData& data, int questId);

}  // namespace DorvNative::RedPacket
