/*
 * Signs the player in and then loads the game scene behind a progress bar. With an earlier sign-in
 * on record OnStart goes straight to StartLoading, and otherwise it offers the agreement toggle
 * and the sign-in button. OnSingin sends the request under a mask and a deadline, and
 * OnSignInAnswer reports a failure or stores the login and starts loading. From then on OnUpdate
 * fills the bar and lets the scene in once it is full.
 */
#include "game/start/ui_loading.h"

#include <algorithm>

#include "cash/login/login_alerts.h"
#include "cash/managers/rb_manager.h"
#include "cash/managers/wechat_data_manager.h"
#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "engine/core/time.h"
#include "engine/draw/canvas.h"
#include "engine/draw/image.h"
#include "engine/draw/text.h"
#include "engine/platform/store.h"
#include "engine/widgets/button.h"
#include "framework/settings/url_config.h"
#include "game/start/app.h"
#include "game/start/pages.h"
#include "sdk/ads/ad_manager.h"
#include "sdk/health/tap_sdk_ctrl.h"
#include "ui/windows/ui_pop_animate.h"

using DorvNative::Ads::RPAdManagerWrapper;

namespace {

constexpr float kFullProgress = 100, kProgressPerSecond = 50;
constexpr float kLongestSignIn = 30;
constexpr const char* kRealNameChannel = "baidu";

void CheckRealName() {
  if (!URLConfig::I().isRealName) return;
  // Refreshed first, as the test below reads that state.
  RBManager::I().RefreshIBUState();
  if (!RBManager::I().IsIBU() && RPAdManagerWrapper::Instance().GetChannel() == kRealNameChannel) {
    TapSDKCtrl::I().Init();
  }
}

}  // namespace

void UILoading::OnStart() {
  SetLogEnabled(URLConfig::I().isDebug);
  // The notice's place and text are kept as laid out, because Notify overwrites both.
  pos = SuccTex->Position();
  askText_ = SuccTex->Child(0).Need<Text>().text;
  loginFailNotice->SetActive(false);
  App::Init();
  title->SetNativeSize();
  CheckRealName();

  if (Store::Game().GetFlag(kSignedInKey)) {
    toggle->SetOn(true);
    StartLoading();
  } else {
    OfferSignIn(true);
  }
}

void UILoading::OfferSignIn(bool isOffered) {
  toggle->object().SetActive(isOffered);
  WXLoginBtn->SetActive(isOffered);
  slider->SetActive(!isOffered);
}

void UILoading::OnSingin() {
  if (!toggle->IsOn()) return AskForAgreement();
  mask->SetActive(true);
  // A deadline left from an earlier try must not cut this one short.
  signInDeadline_.Stop();
  signInDeadline_ = After(kLongestSignIn, [this] {
    ShowFailure("登录超时，请检查网络后重试");
    mask->SetActive(false);
  });
  // The answer comes later and calls a member of this screen, so it is tied to the screen's life.
  RPAdManagerWrapper::Instance().WxLogin(
      WhileAlive(*this, std::bind_front(&UILoading::OnSignInAnswer, this)));
}

void UILoading::AskForAgreement() {
  constexpr float kStandTime = 1;
  Notify(askText_, kStandTime);
}

void UILoading::Notify(const std::string& text, float standTime) {
  constexpr float kGrowTime = 0.3f, kRiseTime = 0.8f, kRise = 200;

  agreementNotice_.Kill();
  SuccTex->Child(0).Need<Text>().text = text;
  CanvasGroup& group = SuccTex->Need<CanvasGroup>();
  group.alpha = 1;
  SuccTex->SetActive(true);
  SuccTex->SetPosition(pos);
  agreementNotice_ = Sequence(*this);
  agreementNotice_.Append(tween::Scale(*SuccTex, 1, kGrowTime))
      .Insert(standTime, tween::Fade(group, 0, kRiseTime))
      .Insert(standTime, tween::MoveY(*SuccTex, pos.y + kRise, kRiseTime))
      .OnComplete([this] { SuccTex->SetActive(false); });
}

// An answer that comes after the deadline still counts.
void UILoading::OnSignInAnswer(bool res, const std::string& head, const std::string& userName,
                               int coins, int number) {
  Log("SDK:微信登录结果:{}", BoolText(res));
  signInDeadline_.Stop();
  mask->SetActive(false);
  // Loading has begun already, as when a late answer follows a second try that succeeded. Going on
  // would start a second load.
  if (operation) return;
  // For a failed sign-in `head` carries the message to show.
  if (!res) return ShowFailure(head);

  Store::Game().SetFlag(kSignedInKey, true);
  Log("微信登录成功: 用户名:{0} 拥有提现券:{1} ({2})", userName, coins, number);
  WeChatDataManager::Instance().SaveLogin(head, userName);
  loginFailNotice->SetActive(false);
  StartLoading();
}

void UILoading::ShowFailure(std::string message) {
  loginFailNotice->SetActive(true);
  pop->PopStart();
  tex->text = std::move(message);
}

void UILoading::ClickOkBtn() { pop->PopEnd(); }

void UILoading::ClickYonghuXieyi() { ShowPage(URLConfig::I().userAgreement); }

void UILoading::ClickYinsiZhengce() { ShowPage(URLConfig::I().userPrivacy); }

// Long enough to read where the page is.
void UILoading::ShowPage(const std::string& address) {
  constexpr float kStandTime = 5;
  OpenPage(address,
           WhileAlive(*this, [this](const std::string& told) { Notify(told, kStandTime); }));
}

// Clearing `isPausing` sets OnUpdate going, which dereferences `operation`, so the load has to be
// started in this same call. The scene is held back until the bar is full, even when it has loaded
// sooner.
void UILoading::StartLoading() {
  RPAdManagerWrapper::Instance().SetupAds();
  OfferSignIn(false);
  isPausing = false;
  operation = scenes::LoadInBackground("Game");
  operation->allowActivation = false;
}

void UILoading::OnUpdate() {
  if (isPausing || loadCompleted) return;
  // The bar follows time rather than the load: at 50 a second it takes two seconds to reach 100,
  // where it is capped.
  curProgressValue = std::min(curProgressValue + kProgressPerSecond * FrameTime(), kFullProgress);
  uiBar->fillAmount = curProgressValue / kFullProgress;
  loadCompleted = curProgressValue >= kFullProgress;
  operation->allowActivation = loadCompleted;
}
