// Asking the player to rate the game.
#pragma once

#include "engine/core/log.h"
#include "framework/singletons/component_singleton.h"

namespace DorvNative::Social {

class ISocial {
 public:
  virtual ~ISocial() = default;

  virtual void ShowRatingDialog() = 0;
};

// For a build with no store to rate it in.
class BaseSocial : public DorvUtils::PersistentSingleton<BaseSocial>, public ISocial {
 public:
  void ShowRatingDialog() override { Log("打开评星界面"); }
};

struct SocialWrapper {
  static ISocial& Instance() { return BaseSocial::Instance(); }
};

}  // namespace DorvNative::Social
