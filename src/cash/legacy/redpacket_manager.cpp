#include "cash/legacy/redpacket_manager.h"

#include <algorithm>
#include <cmath>
#include <tuple>

#include "cash/common/service.h"
#include "engine/core/log.h"
#include "framework/events/global_event.h"
#include "framework/saves/stored_record.h"
#include "framework/tools/capped.h"
#include "sdk/keys/rb_events.h"

namespace DorvNative::RedPacket {
namespace {

constexpr char kPlayTimeTag[] = "game";
constexpr int kMsPerSecond = 1000;

struct Shared {
  RedpacketData live, lastSeen;
  bool firstPopDailyFlag = false;
};

auto QuestCounters(RedpacketData& data) {
  return std::tie(data.todayBuyItem, data.todayPassLevel, data.todayOpenRedpacket,
                  data.todayPlaySeconds, data.todayRequestWithdraw);
}

QuestNumbers OfEachQuest(const RedpacketData& data, int QuestProgress::*number) {
  QuestNumbers numbers{};
  for (int id = 0; id < kQuestCount; ++id) numbers[id] = ProgressOf(data, id).*number;
  return numbers;
}

}  // namespace

RedpacketData& RedpacketManager::redpacketData() { return Global<Shared>().live; }
bool& RedpacketManager::firstPopDailyFlag() { return Global<Shared>().firstPopDailyFlag; }

// --- Starting

void RedpacketManager::Init() {
  LoadData();
  CheckDailyData();
  CanDailySign();  // For its restart of a finished round.
  Log("xxxxx");

  auto& ads = Service();
  redpacketData().money = ads.GetTotal();
  redpacketData().coins = ads.GetCoins();
  ads.AddMoneyChangeCallback(
      WhileAlive(*this, [this](float current, float total) { onAnyMoneyChanged(current, total); }));
  ads.AddCoinsChangeCallback(
      WhileAlive(*this, [this](const Ads::CoinsChangeData& change) { onAnyCoinsChanged(change); }));
}

void RedpacketManager::LoadData() { LoadRecord(kStoreKey, redpacketData()); }
void RedpacketManager::SaveData() { SaveRecord(kStoreKey, redpacketData()); }

void RedpacketManager::CheckDailyData() {
  const LocalTime now = wallclock::Now();
  if (!HasDayTurned(redpacketData().dataInitalDay, now)) return;
  BeginDay(redpacketData(), now);
  Log("记录清除");
  SaveData();
}

void RedpacketManager::SetupAds() {
  if (!std::exchange(hasSetupAds_, true)) Service().SetupAds();
}

void RedpacketManager::onAnyMoneyChanged(float /*current*/, float total) {
  redpacketData().money = total;
}

void RedpacketManager::onAnyCoinsChanged(const Ads::CoinsChangeData& change) {
  redpacketData().coins = change.totalNumber;
}

// --- Signing in

bool RedpacketManager::CanDailySign() {
  RedpacketData& data = redpacketData();
  if (data.currentDay != 0 && !HasDayTurned(data.currentDay, wallclock::Now())) return false;
  if (data.dailyDay >= kSignRoundDays) data.dailyDay = 0;
  return !data.hasDailySigned;
}

bool RedpacketManager::SignDaily() {
  if (!CanDailySign()) return false;
  redpacketData().hasDailySigned = true;
  ++redpacketData().dailyDay;
  SaveData();
  return true;
}

// --- Quests

QuestNumbers RedpacketManager::GetQuestTotalList() const {
  return OfEachQuest(redpacketData(), &QuestProgress::target);
}

QuestNumbers RedpacketManager::GetQuestValueList() const {
  return OfEachQuest(redpacketData(), &QuestProgress::value);
}

bool RedpacketManager::CheckQuestTips() const {
  return std::ranges::any_of(RedpacketConfig::Quests, [](const QuestData& quest) {
    return ProgressOf(redpacketData(), quest.id).CanClaim();
  });
}

bool RedpacketManager::CompleteQuest(int questId) {
  if (!IsQuest(questId) || !ProgressOf(redpacketData(), questId).CanClaim()) return false;
  ++redpacketData().questStep[questId];
  return true;
}

bool RedpacketManager::IsCompleteQuest(int questId) const {
  return IsQuest(questId) && ProgressOf(redpacketData(), questId).isComplete;
}

void RedpacketManager::WatchQuestCounters() {
  Shared& shared = Global<Shared>();
  if (QuestCounters(shared.lastSeen) == QuestCounters(shared.live)) return;
  QuestCounters(shared.lastSeen) = QuestCounters(shared.live);
  GlobalEvent::Dispatcher(RBEvents::OnQuestRefresh);
}

// --- Time

void RedpacketManager::StartRecord(const std::string& tag) { recordTimeDic_[tag] = GetTimeStamp(); }

std::int64_t RedpacketManager::EndRecord(const std::string& tag) {
  const auto start = recordTimeDic_.find(tag);
  const std::int32_t ms =
      start == recordTimeDic_.end() ? 0 : static_cast<std::int32_t>(GetTimeStamp() - start->second);
  if (tag == kPlayTimeTag) {
    const double seconds = static_cast<double>(ms) / kMsPerSecond;
    Log("游戏时长{}", seconds);
    // Halves go to the even neighbour, and a clock that was set back takes no play time away.
    CountUp(redpacketData().todayPlaySeconds,
            std::max(0, static_cast<int>(std::nearbyint(seconds))));
  }
  return ms;
}

std::int64_t RedpacketManager::GetCurrentDay() { return DayNumber(wallclock::Now()); }
std::int64_t RedpacketManager::GetTimeStamp() { return wallclock::Now().ms; }

int RedpacketManager::GetStampAmongSeconds(std::int64_t stamp) {
  return static_cast<int>((GetTimeStamp() - stamp) / kMsPerSecond);
}

std::string RedpacketManager::GetNowTime() {
  const auto [year, month, day, hour, minute, second] = wallclock::Now().Split();
  return fmt::format("{:04}-{:02}-{:02}     {:02}:{:02}:{:02} ", year, month, day, hour, minute,
                     second);
}

}  // namespace DorvNative::RedPacket
