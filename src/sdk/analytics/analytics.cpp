/*
 * Passes game events on to the Java analytics service and remembers, across runs, which one-time
 * keys have gone out. AnalyticsWrapper hands callers the BvoAnalytics instance, which forwards to
 * KestiGameAnalytics, while BaseAnalytics only keeps a list of keys. The two lists are stored
 * apart, so a key known to one is still new to the other. LoadAnalyticsCaches has to run before
 * the first ReportOnce, or keys from earlier runs are not recognised.
 */
#include "sdk/analytics/analytics.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/platform/clock.h"
#include "framework/saves/stored_record.h"
#include "sdk/analytics/analytics_bridge.h"

namespace DorvNative::Analytics {
namespace {

using BVO::KestiGameAnalytics;

// One implementation's record, and where it is stored.
struct ReportedOnce {
  void Load() { LoadRecord(storeKey, eventCache); }
  void Save() const { SaveRecord(storeKey, eventCache); }
  bool Has(const std::string& key) const { return std::ranges::count(eventCache.events, key) > 0; }
  void Add(const std::string& key) {
    eventCache.events.push_back(key);
    Save();
  }

  const char* storeKey;
  EventCache eventCache;
};

struct Caches {
  ReportedOnce bvo{"BvoAnalytics"};
  ReportedOnce base{"BaseAnalytics"};
};

}  // namespace

IAnalytics& AnalyticsWrapper::Instance() { return BvoAnalytics::Instance(); }

void LoadAnalyticsCaches() {
  BvoAnalytics::LoadCache();
  BaseAnalytics::LoadCache();
}

void BvoAnalytics::LoadCache() { Global<Caches>().bvo.Load(); }
void BvoAnalytics::SaveCache() { Global<Caches>().bvo.Save(); }

void BvoAnalytics::HighestLevel(int level) { KestiGameAnalytics::HighestLevel(level); }
// The score travels on as a float, which is exact for whole numbers up to 16,777,216.
void BvoAnalytics::HighestScore(int score) { KestiGameAnalytics::HighestScore(score); }
void BvoAnalytics::LevelStart(int level) { KestiGameAnalytics::LevelStart(level); }
void BvoAnalytics::LevelFail(int level, int score) { KestiGameAnalytics::LevelFail(level, score); }

void BvoAnalytics::LevelComplete(int level, int score) {
  KestiGameAnalytics::LevelComplete(level, score);
}

void BvoAnalytics::Report(const std::string& key) { KestiGameAnalytics::CustomerEvent(key); }

void BvoAnalytics::Report(const std::string& key, int value) {
  KestiGameAnalytics::CustomerEvent(key, value);
}

void BvoAnalytics::ReportOnce(const std::string& key) {
  ReportedOnce& reported = Global<Caches>().bvo;
  if (reported.Has(key)) return;
  Report(key);
  // Stored only after sending, so a run that ends between the two steps reports the key again
  // rather than never.
  reported.Add(key);
}

void BvoAnalytics::TimerStart(const std::string& key) { timeSpanDic[key] = wallclock::UtcNow(); }

// A key that was never started is ignored. With a start at 1000, ending at 4500 reports 3500, and
// ending again at 6000 reports 5000.
void BvoAnalytics::TimerEnd(const std::string& key) {
  const auto start = timeSpanDic.find(key);
  if (start == timeSpanDic.end()) return;
  const int duration = static_cast<int>(wallclock::UtcNow() - start->second);
  Log("{}> duration>{}", key, duration);
  Report(key, duration);
}

void BaseAnalytics::LoadCache() { Global<Caches>().base.Load(); }
void BaseAnalytics::SaveCache() { Global<Caches>().base.Save(); }

void BaseAnalytics::ReportOnce(const std::string& key) {
  ReportedOnce& reported = Global<Caches>().base;
  if (!reported.Has(key)) reported.Add(key);
}

}  // namespace DorvNative::Analytics
