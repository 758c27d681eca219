// The road from an analytics report to the service's Java class.
#pragma once

#include <string>

#include "sdk/bridge/java_side.h"

namespace BVO {

// The bodies are what a machine with no Java side does.
class IGABridge {
 public:
  virtual ~IGABridge() = default;

  virtual void HighestLevel(int /*level*/) {}
  virtual void LevelStart(int /*level*/) {}
  virtual void Init() {}
  virtual void HighestScore(float /*score*/) {}
  virtual void LevelFail(int /*level*/, float /*score*/) {}
  virtual void LevelComplete(int /*level*/, float /*score*/) {}
  virtual void CustomerEvent(const std::string& /*key*/, int /*value*/) {}
  virtual void CustomerEvent(const std::string& /*key*/) {}
};

class GABridge : public IGABridge {
 public:
  // Chosen on first use, by the device's platform.
  static IGABridge& Instance();
};

class GABridgeAndroid : public GABridge {
 public:
  void HighestLevel(int level) override { clzGAWrapper->Call("highestLevel", level); }
  void LevelStart(int level) override { clzGAWrapper->Call("levelStart", level); }
  void HighestScore(float score) override { clzGAWrapper->Call("highestScore", score); }
  void LevelFail(int level, float score) override { clzGAWrapper->Call("levelFail", level, score); }
  void LevelComplete(int level, float score) override {
    clzGAWrapper->Call("levelComplete", level, score);
  }
  void CustomerEvent(const std::string& key, int value) override {
    clzGAWrapper->Call("customerEvent", key, value);
  }
  void CustomerEvent(const std::string& key) override { clzGAWrapper->Call("customerEvent", key); }

 private:
  java::Ref clzGAWrapper = java::FindClass(kAnalyticsClass);
};

inline IGABridge& GABridge::Instance() { return BridgeForPlatform<GABridge, GABridgeAndroid>(); }

class KestiGameAnalytics {
  static IGABridge& Bridge() { return GABridge::Instance(); }

 public:
  static void HighestLevel(int level) { Bridge().HighestLevel(level); }
  static void LevelStart(int level) { Bridge().LevelStart(level); }
  static void HighestScore(int score) { Bridge().HighestScore(static_cast<float>(score)); }
  static void LevelFail(int level, int score) {
    Bridge().LevelFail(level, static_cast<float>(score));
  }
  static void LevelComplete(int level, int score) {
    Bridge().LevelComplete(level, static_cast<float>(score));
  }
  static void CustomerEvent(const std::string& key, int value) {
    Bridge().CustomerEvent(key, value);
  }
  static void CustomerEvent(const std::string& key) { Bridge().CustomerEvent(key); }

  // An instance holds nothing to let go of.
  void Dispose() {}
};

}  // namespace BVO
