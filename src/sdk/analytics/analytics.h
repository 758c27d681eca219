// How the game reports what players do.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "engine/platform/record.h"
#include "framework/singletons/component_singleton.h"

namespace DorvNative::Analytics {

class IAnalytics {
 public:
  virtual ~IAnalytics() = default;

  virtual void HighestLevel(int level) = 0;
  virtual void HighestScore(int score) = 0;
  virtual void LevelStart(int level) = 0;
  virtual void LevelFail(int level, int score) = 0;
  virtual void LevelComplete(int level, int score) = 0;
  virtual void Report(const std::string& key) = 0;
  virtual void Report(const std::string& key, int value) = 0;
  // Once on this device, not once a run.
  virtual void ReportOnce(const std::string& key) = 0;
  virtual void TimerStart(const std::string& key) = 0;
  // Reports the milliseconds since TimerStart, and leaves the timer running.
  virtual void TimerEnd(const std::string& key) = 0;
  virtual void SendEventWithName(const std::string& key) = 0;
};

struct AnalyticsWrapper {
  static IAnalytics& Instance();
};

// The load hook: reads the stored record of each implementation.
void LoadAnalyticsCaches();

// The keys that have been reported once.
struct EventCache {
  std::vector<std::string> events;
  RECORD_FIELDS(events)
};

// Sends its reports to the service.
class BvoAnalytics : public DorvUtils::PersistentSingleton<BvoAnalytics>, public IAnalytics {
 public:
  static void LoadCache();
  static void SaveCache();

  void HighestLevel(int level) override;
  void HighestScore(int score) override;
  void LevelStart(int level) override;
  void LevelFail(int level, int score) override;
  void LevelComplete(int level, int score) override;
  void Report(const std::string& key) override;
  void Report(const std::string& key, int value) override;
  void ReportOnce(const std::string& key) override;
  void TimerStart(const std::string& key) override;
  void TimerEnd(const std::string& key) override;
  void SendEventWithName(const std::string&) override {}

 private:
  std::map<std::string, std::int64_t> timeSpanDic;
};

// Sends nothing, but remembers what it was asked to report once.
class BaseAnalytics : public DorvUtils::PersistentSingleton<BaseAnalytics>, public IAnalytics {
 public:
  static void LoadCache();
  static void SaveCache();

  void HighestLevel(int) override {}
  void HighestScore(int) override {}
  void LevelStart(int) override {}
  void LevelFail(int, int) override {}
  void LevelComplete(int, int) override {}
  void Report(const std::string&) override {}
  void Report(const std::string&, int) override {}
  void ReportOnce(const std::string& key) override;
  void TimerStart(const std::string&) override {}
  void TimerEnd(const std::string&) override {}
  void SendEventWithName(const std::string&) override {}
};

}  // namespace DorvNative::Analytics
