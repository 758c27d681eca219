#include "cash/withdraw/ui_rb_withdraw_cash.h"

#include "cash/common/money.h"
#include "cash/common/rb_audio_type.h"
#include "cash/lottery/ui_frb_turntable.h"
#include "cash/managers/frb_manager_server.h"
#include "cash/managers/rb_manager.h"
#include "cash/withdraw/ui_f_withdraw_cash_root.h"
#include "cash/withdraw/ui_rb_withdraw_cash_record.h"
#include "cash/withdraw/ui_rb_withdraw_cash_succ_alert.h"
#include "cash/withdraw/ui_withdraw_cash_root.h"
#include "cash/withdraw/ui_withdraw_cash_root_old.h"
#include "engine/draw/text.h"
#include "engine/platform/store.h"
#include "engine/platform/strings.h"
#include "engine/widgets/scroll_view.h"
#include "framework/events/rb_event_manager.h"
#include "framework/settings/url_config.h"
#include "sdk/keys/rb_ad_type.h"
#include "sdk/keys/rb_events.h"
#include "ui/windows/ui_manager.h"

namespace {

constexpr const char* kVoiceTipKey = "realWithdrawTip";
// Outlasts the popup that led here, whose closing brings the banner back.
constexpr float kCloseAdvertsDelay = 0.1f;

void PlayVoiceTipOnce() {
  if (Store::Game().GetInt(kVoiceTipKey) != 0) return;
  Store::Game().SetInt(kVoiceTipKey, 1);
  PlayCashSound(E_RBAudioType::realWithdrawTip);
}

void RequestFalseItems() {
  if (FRBManagerServer::I().isOpen) FRBManagerServer::I().GetRedPacketWithdrawalItems();
}

}  // namespace

void UIRBWithdrawCash::OnCreate() {
  isTrueOpen = RBManager::I().isOpen;
  isFalseOpen = FRBManagerServer::I().isOpen;
  const std::string& intro = URLConfig::I().gameIntro;
  const std::string minimum = ShortYuanText(RBManager::I().GetMinimumWithdrawMoney());
  txtGameIntro->text = ReplaceAll(intro, "{0}", minimum);
  Log("gameIntro = {}  minimum = {}", intro, minimum);
  // For as long as the window lives: a withdrawal video watched to its end after the player only
  // closed the window still makes its withdrawal, once.
  videoAnswers_ =
      RBEventManager::Subscribe(RBEvents::ADRBSucc, *this, &UIRBWithdrawCash::ADShow_RedBag);
}

void UIRBWithdrawCash::OnEnable() {
  const auto hear = [this](const char* key, void (UIRBWithdrawCash::*handler)()) {
    WhileEnabled(RBEventManager::Subscribe(key, *this, handler));
  };
  hear(RBEvents::WithdDrawAlert_Close, &UIRBWithdrawCash::Close);
  hear(RBEvents::RBWithdrawContent_Dirty, &UIRBWithdrawCash::RefreshContent);
  hear(RBEvents::FRBServer_RedPacketWithdrawalItems_Dirty, &UIRBWithdrawCash::RefreshFalseList);
}

// A relogin destroys the window without closing it.
void UIRBWithdrawCash::OnDestroy() { RBManager::I().isTxPage = false; }

void UIRBWithdrawCash::Open(bool isRunTurntable) {
  offer_.Renew();
  PlayVoiceTipOnce();
  UIManager::Instance().RefreshDialogNums();
  object().MoveToFront();
  scrollView->SetNormalizedPosition({0, 1});

  const bool isByLevel = RBManager::I().openSeverWithdraw;
  uIWithdrawCashRoot->Open(isTrueOpen && isByLevel);
  uIWithdrawCashRootOld->Open(isTrueOpen && !isByLevel);
  uIFWithdrawCashRoot->Open(isFalseOpen);
  RefreshData();

  if (isRunTurntable) UIManager::Instance().GetWindow<UIFRBTurntable>()->Open();
  RequestFalseItems();
  Start(CloseAdverts());
  RBManager::I().isTxPage = true;
}

Routine UIRBWithdrawCash::CloseAdverts() {
  co_await Seconds(kCloseAdvertsDelay);
  RBManager::I().CloseBanner();
  RBManager::I().CloseHbNativeAd();
}

void UIRBWithdrawCash::Close() {
  object().SetActive(false);
  UIManager::Instance().RefreshDialogNums();
  RBEventManager::Dispatcher(RBEvents::InstallAppCheck);
  RBManager::I().isTxPage = false;
}

void UIRBWithdrawCash::BtnClose() {
  PlayCashClick();
  Close();
}

void UIRBWithdrawCash::BtnRecord() {
  PlayCashClick();
  UIManager::Instance().GetWindow<UIRBWithdrawCashRecord>()->Open();
}

void UIRBWithdrawCash::RefreshData() {
  RBManager::I().RequestTxRecord(WhileAlive(*this, [this] {
    RBManager::I().RequestWithDrawTaskState(WhileAlive(*this, [this] { ShowData(); }));
  }));
}

void UIRBWithdrawCash::ShowData() {
  RBManager& manager = RBManager::I();
  const auto show = [&](auto& truePanel) {
    truePanel.RefreshBalance();
    truePanel.RefreshList(manager.GetWithDrawListDataTrue());
  };
  manager.openSeverWithdraw ? show(*uIWithdrawCashRoot) : show(*uIWithdrawCashRootOld);
  uIFWithdrawCashRoot->RefreshBalance();

  FRBManagerServer::I().ClearWithdrawData();
  manager.HandOverFalseTiers(isTrueOpen);
  RequestFalseItems();
}

void UIRBWithdrawCash::RefreshFalseList() {
  uIFWithdrawCashRoot->RefreshList(FRBManagerServer::I().withDrawMissionData.amountList);
}

const VideoOffer& UIRBWithdrawCash::WithdrawalOffer(const VideoOffer& otherwise) {
  UIManager& windows = UIManager::Instance();
  if (!windows.IsWindowOpen<UIRBWithdrawCash>()) return otherwise;
  return windows.GetWindow<UIRBWithdrawCash>()->offer_;
}

void UIRBWithdrawCash::ADShow_RedBag() {
  const RBManager::VideoAnswer answer = RBManager::I().Answered();
  if (answer.IsFor(offer_)) {
    if (answer.asked.adType == RBAdType::RedBagWithdraw) return WithdrawTrue();
    if (answer.asked.adType == RBAdType::FRedBagWithdraw) return WithdrawFalse();
  }
  if (object().IsActive()) RefreshData();
}

void UIRBWithdrawCash::WithdrawTrue() {
  RBManager& manager = RBManager::I();
  if (manager.openSeverWithdraw) {
    manager.TxAll(WhileAlive(*this, [this] { Celebrate(RBManager::I().txAllRecord); }));
  } else if (const auto tier = uIWithdrawCashRootOld->GetSelectWithDrawData()) {
    const int fen = tier->curMoney;
    manager.WxWithDraw(WhileAlive(*this, [this, fen] { Celebrate(fen); }), fen, tier->itemType);
  }
}

void UIRBWithdrawCash::WithdrawFalse() {
  const auto item = uIFWithdrawCashRoot->GetSelectWithDrawData();
  if (!item) return;
  const auto succeed = [this, fen = item->amount] {
    RBEventManager::Dispatcher(RBEvents::FRB_Refresh);
    Celebrate(fen);
  };
  RBManager::I().WxWithDraw(WhileAlive(*this, succeed), item->amount, RBSDKWrapper::kFalseTier);
}

void UIRBWithdrawCash::Celebrate(int cents) {
  RBEventManager::Dispatcher(RBEvents::RB_Refresh);
  UIManager::Instance().GetWindow<UIRBWithdrawCashSuccAlert>()->Open(cents);
  RefreshData();
}
