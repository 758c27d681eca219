#include "simulator/phone/java_classes.h"

#include "simulator/ledger/earning.h"
#include "simulator/phone/phone.h"

namespace simulator {
namespace {

constexpr int kKitStarted = 500;
constexpr int kKitLoggedOut = 1000;
constexpr int kAdultAge = 18;

enum MediationError { kNotStarted = 1, kNotLoaded = 2, kNoVideo = 3 };

template <class T>
void DefineGetter(java::Instance& owner, const char* method, T value) {
  owner.Define(method, [value] { return value; });
}

template <class T>
java::Ref MakeHolder(const char* className, const char* getter, T value) {
  auto holder = std::make_shared<java::Instance>(className);
  DefineGetter(*holder, getter, std::move(value));
  return holder;
}

java::Ref MakeError(int code) { return MakeHolder("com.bvo.VideoError", "getErrorCode", code); }

java::Ref MakeResult(bool watched) {
  java::Ref result = MakeHolder("com.bvo.VideoResult", "isSuccessfulView", watched);
  DefineGetter(*result, "isCallToActionClicked", false);
  return result;
}

java::Ref MakePackageManager(Phone& phone) {
  auto manager = std::make_shared<java::Instance>("PackageManager");
  manager->Define("getLaunchIntentForPackage", [&phone](std::string package) -> java::Ref {
    if (!IsInstalled(phone.account.Read(), package)) return nullptr;
    return MakeHolder("Intent", "getPackage", package);
  });
  return manager;
}

}  // namespace

java::Ref MakeActivity(Phone& phone) {
  auto activity = std::make_shared<java::Instance>("Activity");
  DefineGetter(*activity, "getPackageManager", MakePackageManager(phone));
  activity->Define("runOnUiThread", [&phone](java::Ref runnable) {
    if (runnable) phone.timeline.After(0, [runnable] { runnable->Call("run"); });
  });
  activity->Define("startActivity", [&phone](java::Ref intent) {
    if (intent) phone.Note("startActivity", intent->Call<std::string>("getPackage"));
  });
  return activity;
}

java::Ref MakeAnalytics(Phone& phone) {
  auto analytics = std::make_shared<java::Instance>("com.quarmo.ga.GameAnalyticsWrapper");
  for (const char* method : {"levelStart", "levelFail", "levelComplete", "customerEvent"}) {
    phone.DefineNoted<std::string>(*analytics, method);
  }
  for (const char* method : {"levelStart", "highestLevel", "setPlayerLevel"}) {
    phone.DefineNoted<int>(*analytics, method);
  }
  phone.DefineNoted<float>(*analytics, "highestScore");
  phone.DefineNoted<int, float>(*analytics, "levelFail");
  phone.DefineNoted<int, float>(*analytics, "levelComplete");
  phone.DefineNoted<std::string, int>(*analytics, "customerEvent");
  phone.DefineNoted<std::string, std::string>(*analytics, "customerEvent");
  return analytics;
}

AntiAddictionKit::AntiAddictionKit(Phone& phone)
    : Instance("com.zelmora.AntiAddictionKit"), phone_(phone) {
  Define("init", [this](std::string gameId, bool /*timeLimit*/, bool /*paymentLimit*/,
                        bool /*switchAccount*/, java::Ref listener) {
    phone_.Note("init", gameId);
    listener_ = std::move(listener);
  });
  Define("startup", [this](bool /*storeLogin*/, std::string userId) {
    phone_.Note("startup", userId);
    userId.empty() ? SendError("缺少用户标识") : Send(kKitStarted);
  });
  Define("logout", [this] {
    phone_.Note("logout");
    Send(kKitLoggedOut);
  });
  phone_.DefineNoted(*this, "enterGame");
  phone_.DefineNoted(*this, "leaveGame");
  DefineGetter(*this, "currentUserAgeLimit", kAdultAge);
}

void AntiAddictionKit::Send(int code) { phone_.TellLater(listener_, "onMessage", code, ""); }

void AntiAddictionKit::SendError(std::string message) {
  phone_.TellLater(listener_, "onError", std::move(message));
}

Mediation::Mediation(Phone& phone) : Instance("com.mediation.BvoMediation"), phone_(phone) {
  Define("setRewardedVideoListener",
         [this](int id, java::Ref listener) { placements_[id].listener = std::move(listener); });
  Define("init", [this](int id, int /*advertKind*/) { placements_[id].isStarted = true; });
  Define("loadRewardedVideo", [this](int id) { Load(placements_[id]); });
  Define("isRewardedVideoAvailable", [this](int id) { return placements_[id].isLoaded; });
  Define("showRewardedVideo", [this](int id) { Show(placements_[id]); });
}

void Mediation::Load(Placement& placement) {
  if (!placement.isStarted) {
    return phone_.TellLater(placement.listener, "onError", MakeError(kNotStarted));
  }
  phone_.Later([this, &placement] {
    placement.isLoaded = true;
    phone_.courier.Tell(placement.listener, "onPlayable");
  });
}

void Mediation::Show(Placement& placement) {
  const java::Ref listener = placement.listener;
  if (!std::exchange(placement.isLoaded, false)) {
    return phone_.TellLater(listener, "onError", MakeError(kNotLoaded));
  }
  Courier& courier = phone_.courier;
  phone_.videos.Play({
      .onFail = [=, &courier] { courier.Tell(listener, "onError", MakeError(kNoVideo)); },
      .onStart = [=, &courier] { courier.Tell(listener, "onStart"); },
      .onEnd =
          [=, &courier](Viewing viewing) {
            if (viewing.isWhole) courier.Tell(listener, "onCompleted");
            courier.Tell(listener, "onEnd", MakeResult(viewing.isWhole));
            courier.Tell(listener, "onClose");
          },
  });
}

}  // namespace simulator
