// The legacy red packets: their record, the daily sign-in and quests, and the way to their windows.
#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "cash/legacy/redpacket_data.h"
#include "framework/singletons/singleton.h"

namespace DorvNative::Ads {
struct CoinsChangeData;
}

namespace DorvNative::RedPacket {

// Hears whether the player was paid.
using PaidCallback = std::function<void(bool isPaid)>;

// Any callback may be null.
class RedpacketManager : public DorvUtils::Singleton<RedpacketManager> {
 public:
  static constexpr const char* kStoreKey = "recpacket_data";

  // The open-red-packet window is showing.
  bool IsRedpacketShow = false;

  // The live record, which holds the defaults until it is loaded.
  static RedpacketData& redpacketData();
  static bool& firstPopDailyFlag();

  // --- Starting

  // The load hook.
  static void AutoInitData() { Instance().Init(); }
  void Init();
  void LoadData();
  void SaveData();
  // The daily reset, if one is due.
  void CheckDailyData();
  // Once a run.
  void SetupAds();

  void onAnyMoneyChanged(float current, float total);
  void onAnyCoinsChanged(const Ads::CoinsChangeData& change);

  // --- Signing in

  // Also starts the next round once all seven days are signed.
  bool CanDailySign();
  bool SignDaily();

  // --- Quests. An id that is no quest's gives false.

  QuestNumbers GetQuestTotalList() const;
  QuestNumbers GetQuestValueList() const;
  // Whether a reward is waiting.
  bool CheckQuestTips() const;
  // Takes the next reward, if it is earned. Does not save.
  bool CompleteQuest(int questId);
  bool IsCompleteQuest(int questId) const;
  // Raises OnQuestRefresh when one of today's counters has changed since the last look.
  void WatchQuestCounters();

  // --- Time, by the local clock

  void StartRecord(const std::string& tag);
  // The milliseconds since the tag's start, which stays. The tag "game" counts as play time.
  std::int64_t EndRecord(const std::string& tag);

  static std::int64_t GetCurrentDay();
  static std::int64_t GetTimeStamp();
  static int GetStampAmongSeconds(std::int64_t stamp);
  static std::string GetNowTime();

  // --- Windows

  void ShowRedpacket(PaidCallback callback, const std::string& redpacketName, bool isFree);
  // A video that pays money, and then the money window.
  void ShowMoneyVideo(PaidCallback onGetMoneyClose, Action onShowVideoSucceed = nullptr,
                      bool fromRedpacket = false);
  // The same without a video.
  void ShowMoneyGet(Action onWindowClose, Action onOpenGetMoney, bool showCardAd);
  void ShowDailyBoard();
  void ShowQuestBoard();
  void ShowWithdraw(Action callback);
  // The lottery has no window.
  void ShowDrawPhone(Action /*callback*/) {}

 private:
  std::map<std::string, std::int64_t> recordTimeDic_;
  bool hasSetupAds_ = false;
};

}  // namespace DorvNative::RedPacket
