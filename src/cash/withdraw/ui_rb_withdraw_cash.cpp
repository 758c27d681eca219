/*
 * Runs the withdrawal window, from fetching its data to paying out what a panel has selected. Open
 * shows the panels and starts RefreshData, whose answers lead to ShowData. A button on a panel
 * reaches AskWithdrawal, which stores the press in asked_ and plays a video; the ADRBSucc event
 * then brings ADShow_RedBag, which matches the answer to its press and calls Withdraw. A
 * successful withdrawal ends in Celebrate, which fetches the data again. Opening the window or
 * choosing another row empties asked_, so older presses pay nothing.
 */
#include "cash/withdraw/ui_rb_withdraw_cash.h"

#include "cash/common/money.h"
#include "cash/common/rb_audio_type.h"
#include "cash/common/service.h"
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

// The flag is stored before the sound starts, so later openings stay silent for as long as the
// store keeps it.
void PlayVoiceTipOnce() {
  if (Store::Game().GetInt(kVoiceTipKey) != 0) return;
  Store::Game().SetInt(kVoiceTipKey, 1);
  PlayCashSound(E_RBAudioType::realWithdrawTip);
}

// Reads the mode as it is now, while isFalseOpen keeps the one from the window's creation.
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
}

void UIRBWithdrawCash::OnEnable() {
  const auto hear = [this](const char* key, void (UIRBWithdrawCash::*handler)()) {
    WhileEnabled(RBEventManager::Subscribe(key, *this, handler));
  };
  // A withdrawal is no reward: one whose window was closed before its answer is not made, and
  // leaves the balance where it was.
  hear(RBEvents::ADRBSucc, &UIRBWithdrawCash::ADShow_RedBag);
  hear(RBEvents::WithdDrawAlert_Close, &UIRBWithdrawCash::Close);
  hear(RBEvents::RBWithdrawContent_Dirty, &UIRBWithdrawCash::RefreshContent);
  hear(RBEvents::FRBServer_RedPacketWithdrawalItems_Dirty, &UIRBWithdrawCash::RefreshFalseList);
}

// A relogin destroys the window without closing it.
void UIRBWithdrawCash::OnDestroy() { RBManager::I().isTxPage = false; }

void UIRBWithdrawCash::Open(bool isRunTurntable) {
  offer_.Renew();
  asked_.clear();
  PlayVoiceTipOnce();
  UIManager::Instance().RefreshDialogNums();
  object().MoveToFront();
  scrollView->SetNormalizedPosition({0, 1});

  // At most one of the two true panels opens, by level or by tier, and neither when isTrueOpen is
  // false. The false panel depends on its own mode alone, so it can show beside either.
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

// The records come first because UIWithdrawCashItem::Init reads them to tell whether a tier is
// used up. WhileAlive guards both steps, since the window may be destroyed between them.
void UIRBWithdrawCash::RefreshData() {
  RBManager::I().RequestTxRecord(WhileAlive(*this, [this] {
    RBManager::I().RequestWithDrawTaskState(WhileAlive(*this, [this] { ShowData(); }));
  }));
}

void UIRBWithdrawCash::ShowData() {
  RBManager& manager = RBManager::I();
  // Generic, because the two panels share the names RefreshBalance and RefreshList but
  // WithdrawPanel declares neither.
  const auto show = [&](auto& truePanel) {
    truePanel.RefreshBalance();
    truePanel.RefreshList(manager.GetWithDrawListDataTrue());
  };
  manager.openSeverWithdraw ? show(*uIWithdrawCashRoot) : show(*uIWithdrawCashRootOld);
  uIFWithdrawCashRoot->RefreshBalance();

  // Stale items go before the tiers are handed over and new items requested. The false list is
  // filled later, when the event heard in OnEnable calls RefreshFalseList.
  FRBManagerServer::I().ClearWithdrawData();
  manager.HandOverFalseTiers(isTrueOpen);
  RequestFalseItems();
}

void UIRBWithdrawCash::RefreshFalseList() {
  uIFWithdrawCashRoot->RefreshList(FRBManagerServer::I().withDrawMissionData.amountList);
}

void UIRBWithdrawCash::AskWithdrawal(const char* adType) {
  const Asked& asked = Press(adType);
  // The service would refuse the withdrawal after its video, so it is asked for now, and refused
  // at once through the road of any failed withdrawal.
  if (Service().IsWithdrawing()) return Withdraw(asked);
  RBManager::I().ShowVideo(adType, asked.video);
}

UIRBWithdrawCash::Asked& UIRBWithdrawCash::Press(const char* adType) {
  // A std::list keeps this element in place when later presses are added, so the returned
  // reference stays good until asked_ is emptied.
  Asked& asked = asked_.emplace_back();
  const auto choose = [&asked](const WithdrawPanel& panel) -> const WithdrawRow* {
    asked.panel = panel;
    asked.row = panel.SelectedRow();
    return asked.row.get();
  };
  // Compares the characters, as two const char* would compare by address. With no row selected the
  // cast yields null, and fen stays 0.
  if (adType == std::string_view(RBAdType::FRedBagWithdraw)) {
    if (const auto* row =
            dynamic_cast<const UIFRBWithdrawCashItem*>(choose(*uIFWithdrawCashRoot))) {
      asked.fen = row->data.amount;
      asked.itemType = RBSDKWrapper::kFalseTier;
    }
  } else if (RBManager::I().openSeverWithdraw) {
    choose(*uIWithdrawCashRoot);
    // No amount is stored: Withdraw reads the balance when it sends the request.
    asked.isWholeBalance = true;
  } else if (const auto* row =
                 dynamic_cast<const UIWithdrawCashItem*>(choose(*uIWithdrawCashRootOld))) {
    asked.fen = row->data.curMoney;
    asked.itemType = row->data.itemType;
  }
  return asked;
}

void UIRBWithdrawCash::ADShow_RedBag() {
  const auto answered = std::ranges::find_if(
      asked_, [](const Asked& asked) { return RBManager::I().Answered().IsFor(asked.video); });
  if (answered == asked_.end()) return RefreshData();
  // The other presses were refused, since one video is owed an answer at a time.
  const std::list<Asked> presses = std::exchange(asked_, {});
  // Moving a list keeps its nodes, so the iterator now points into presses. With asked_ already
  // empty, a second answer finds nothing to withdraw.
  const Asked& asked = *answered;
  if (asked.row && asked.panel->SelectedRow() == asked.row.get()) Withdraw(asked);
}

void UIRBWithdrawCash::Withdraw(const Asked& asked) {
  RBManager& manager = RBManager::I();
  if (asked.isWholeBalance) {
    // The balance that it takes, as the manager keeps it for the request.
    const int fen = manager.money();
    return manager.TxAll(WhileAlive(*this, [this, fen] { Celebrate(fen); }));
  }
  const bool isFalse = asked.itemType == RBSDKWrapper::kFalseTier;
  // Holds fen by value, because asked belongs to a list that may be gone when the service answers.
  const auto succeed = [this, isFalse, fen = asked.fen] {
    if (isFalse) RBEventManager::Dispatcher(RBEvents::FRB_Refresh);
    Celebrate(fen);
  };
  manager.WxWithDraw(WhileAlive(*this, succeed), asked.fen, asked.itemType);
}

void UIRBWithdrawCash::Celebrate(int cents) {
  RBEventManager::Dispatcher(RBEvents::RB_Refresh);
  UIManager::Instance().GetWindow<UIRBWithdrawCashSuccAlert>()->Open(cents);
  RefreshData();
}
