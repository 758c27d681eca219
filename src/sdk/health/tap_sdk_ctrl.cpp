/*
 * Runs the anti-addiction kit and turns its messages into game events. Init creates the attendant,
 * starts the kit with a listener and signs in; the listener moves each message to the main thread,
 * where OnKitMessage lets the player in, shows a notice or ends play. Every way out passes through
 * LogoutGame.
 */
#include "sdk/health/tap_sdk_ctrl.h"

#include <algorithm>

#include "engine/core/application.h"
#include "engine/platform/java.h"
#include "engine/platform/random.h"
#include "engine/platform/store.h"
#include "framework/settings/url_config.h"
#include "sdk/bridge/loom.h"
#include "sdk/health/ui_tap_tap_health_tip.h"
#include "ui/windows/ui_manager.h"

namespace {

using Notice = UITapTapHealthTip::E_HealthTipType;

constexpr char kUserIdKey[] = "GUID_TAPTAP";

constexpr int kLetIn = 500, kOutsideHours = 1030, kMinorReminder = 1095;
// The outside-hours code isn't among these: its notice comes first, and the button there ends
// play.
constexpr int kCodesThatEndPlay[] = {1000, 1001, 9002};

java::Ref Kit() { return java::FindClass("com.zelmora.AntiAddictionKit"); }

std::string NewGuid() {
  constexpr std::string_view kDigits = "0123456789abcdef";
  Random random;
  std::string guid = "xxxxxxxx-xxxx-4xxx-yxxx-xxxxxxxxxxxx";
  for (char& place : guid) {
    // An x becomes a hexadecimal digit, which can't be a y, so the next test leaves it alone. The
    // fixed 4 and the y mark a random GUID of version 4.
    if (place == 'x') place = kDigits[random.Range(0, 16)];
    if (place == 'y') place = kDigits[random.Range(8, 12)];
  }
  return guid;
}

}  // namespace

// The controller's presence in every scene.
class TapSDKCtrl::Attendant : public Component {
 public:
  // The kit may speak on the loading screen, which has no window root.
  Routine ShowNotice(Notice notice) {
    if (!UIManager::HasInstance()) co_await Until(UIManager::HasInstance);
    UIManager::Instance().GetWindow<UITapTapHealthTip>()->Open(notice);
  }

 private:
  void OnQuit() override { TapSDKCtrl::I().LogoutGame(); }
};

// Called on the kit's own thread.
class TapSDKCtrl::KitListener : public java::Proxy {
 public:
  KitListener() : Proxy("com.zelmora.AntiAddictionListener") {
    Define("onMessage", [](int code, std::string /*message*/) {
      // Only the code crosses to the main thread. The kit's text is dropped.
      BVO::Loom::QueueOnMainThread([code] { I().OnKitMessage(code); });
    });
    Define("onError",
           [](std::string /*message*/) { BVO::Loom::QueueOnMainThread([] { I().LogoutGame(); }); });
  }
};

TapSDKCtrl& TapSDKCtrl::I() { return Global<TapSDKCtrl>(); }

TapSDKCtrl::TapSDKCtrl() : gameIdentifier(URLConfig::I().clientId_taptap) {}

void TapSDKCtrl::Init(Action callback) {
  succCall = std::move(callback);
  // A second Init replaces the callback but keeps the first attendant.
  if (!attendant_) {
    Object& object = Object::Create("[TapSDKCtrl]");
    object.KeepAcrossScenes();
    attendant_ = object.Add<Attendant>();
  }
  // Must precede the kit's init, since the listener may queue work as soon as the kit has it.
  BVO::Loom::StartUp();
  Kit()->Call("init", gameIdentifier, useTimeLimit, usePaymentLimit, showSwitchAccount,
              std::make_shared<KitListener>());
  StartUp();
}

void TapSDKCtrl::StartUp() {
  Store& store = Store::Game();
  // Created once and then reused, which keeps the player the same to the kit.
  if (store.GetString(kUserIdKey).empty()) store.SetString(kUserIdKey, NewGuid());
  constexpr bool kUseStoreLogin = false;
  Kit()->Call("startup", kUseStoreLogin, store.GetString(kUserIdKey));
}

void TapSDKCtrl::LoginGame() {
  StartReportGameTime();
  // Calls a copy, so a callback that runs Init again can replace succCall without destroying the
  // function being run. An empty one is skipped.
  if (const Action call = succCall) call();
}

void TapSDKCtrl::LogoutGame() {
  // Sets the flag before anything else, so the call that comes from OnQuit returns here.
  if (std::exchange(hasLoggedOut_, true)) return;
  // Asked for first, so that the game ends even if the kit fails. It happens after this frame.
  Application::Current().RequestQuit();
  // Closes the play session before the sign-out that follows.
  StopReportGameTime();
  Kit()->Call("logout");
}

void TapSDKCtrl::StartReportGameTime() { Kit()->Call("enterGame"); }

void TapSDKCtrl::StopReportGameTime() { Kit()->Call("leaveGame"); }

int TapSDKCtrl::GetAge() { return Kit()->Call<int>("currentUserAgeLimit"); }

// The codes don't overlap, so a message has one effect at most, and an unlisted code has none.
void TapSDKCtrl::OnKitMessage(int code) {
  if (code == kLetIn) LoginGame();
  if (code == kOutsideHours) attendant_->Start(attendant_->ShowNotice(Notice::OverTime));
  if (code == kMinorReminder) attendant_->Start(attendant_->ShowNotice(Notice::Tip));
  if (std::ranges::count(kCodesThatEndPlay, code) > 0) LogoutGame();
}
