/*
 * Works out when a day begins, what it resets and how far each quest has come, from the saved
 * record alone.
 */
#include "cash/legacy/redpacket_data.h"

#include <algorithm>

namespace DorvNative::RedPacket {
namespace {

constexpr int kFirstHourOfDay = 3;

QuestNumbers QuestValues(const RedpacketData& data) {
  QuestNumbers values{};
  // Whole minutes only: 119 seconds count as 1.
  values[kPlayMinutesQuest] = data.todayPlaySeconds / kSecondsPerMinute;
  values[kPassLevelsQuest] = data.todayPassLevel;
  values[kOpenPacketsQuest] = data.todayOpenRedpacket;
  values[kSignQuest] = data.hasDailySigned ? 1 : 0;
  values[kWithdrawQuest] = data.todayRequestWithdraw;
  values[kBuyItemsQuest] = data.todayBuyItem;
  return values;
}

}  // namespace

std::int64_t DayNumber(LocalTime time) { return time.ms / kMsPerDay; }

bool HasDayTurned(std::int64_t lastDay, LocalTime now) {
  // Before 03:00 the answer is false however old `lastDay` is. With 99 stored, day 100 has not
  // turned at 02:59 and has at 03:00.
  return now.Split().hour >= kFirstHourOfDay && lastDay < DayNumber(now);
}

void BeginDay(RedpacketData& data, LocalTime now) {
  data.dataInitalDay = DayNumber(now);
  data.hasDailySigned = false;
  data.todayPlaySeconds = 0;
  data.todayPassLevel = 0;
  data.todayOpenRedpacket = 0;
  data.todayBuyItem = 0;
  data.todayRequestWithdraw = 0;
  // Refilled, not cleared, because it counts down the rolls left.
  data.rollAmount = RedpacketConfig::RollAmountMax;
  data.countDownHbStamp = 0;
  data.todayOpenCountDownHbNub = 0;
  data.isTodayFistCountDown = false;
  std::ranges::fill(data.questStep, 0);
}

QuestProgress ProgressOf(const RedpacketData& data, int questId) {
  const std::span<const int> targets = RedpacketConfig::Quests.at(questId).total;
  const int rewardCount = static_cast<int>(targets.size());
  // Raises the error for an unknown quest before the unchecked index below is reached.
  const int step = data.questStep.at(questId);
  return {.value = QuestValues(data)[questId],
          .target = targets[std::clamp(step, 0, rewardCount - 1)],
          .isComplete = step >= rewardCount};
}

}  // namespace DorvNative::RedPacket
