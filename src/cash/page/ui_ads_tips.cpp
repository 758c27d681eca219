#include "cash/page/ui_ads_tips.h"

#include "cash/common/money.h"
#include "cash/common/window_steps.h"
#include "cash/page/page_steps.h"
#include "cash/page/ui_tx_page.h"
#include "engine/core/log.h"
#include "engine/draw/text.h"
#include "framework/events/global_event.h"
#include "sdk/ads/popup_adverts.h"
#include "ui/index/ui_switch_child.h"
#include "ui/windows/ui_manager.h"
#include "ui/windows/ui_pop_animate.h"

using namespace page;

namespace {

constexpr int kVideoButton = 0, kWithdrawButton = 1;

// Empty while the page is closed, because asking for a window brings it back.
Handle<UITXPage> OpenPage() {
  UIManager& windows = UIManager::Instance();
  return windows.IsWindowOpen<UITXPage>() ? windows.GetWindow<UITXPage>() : nullptr;
}

// A tier's status and tries change with the balance, so the page has to ask for them again.
void ReloadPage() {
  if (const auto withdrawPage = OpenPage()) withdrawPage->Reload();
}

}  // namespace

// The reward window raises this when it is done, after any number of videos of its own.
void UIAdsTips::OnEnable() {
  WhileEnabled(
      GlobalEvent::Subscribe(GlobalEvents::GetCashRpRefresh, *this, &UIAdsTips::OnRewardTaken));
}

void UIAdsTips::Init(float money, const Tier& tier) {
  offer_.Renew();
  dataNow = tier;
  curMoney = money;
  Show(false);
  Service().ShowHbNativeAd(kNativeAdMarginDp);
  PopInFront(object());
}

void UIAdsTips::RefreshUI() {
  Log("当前账户余额{}  当前选择提现金额{}", Service().GetCoinsTotal(), dataNow.curMoney);
  Show(Service().GetCoins() / kCoinsPerFen >= dataNow.curMoney);
}

void UIAdsTips::Show(bool isEnough) {
  tex->text = BalanceTipText(curMoney, isEnough);
  swich->set_index(isEnough ? kWithdrawButton : kVideoButton);
}

void UIAdsTips::ClickAdsBtn() {
  WatchCouponVideo(*this, offer_, {.react = [this] {
    RefreshUI();
    ReloadPage();
  }});
}

void UIAdsTips::ClickTXBtn() {
  if (dataNow.curMoney <= 0) return;
  Log("当前提现项为{}", dataNow.curMoney);
  WatchWithdrawalVideo(*this, offer_, [this, tier = dataNow] {
    WithdrawTier(*this, tier, [this](bool isPaid) { FinishWithdrawal(isPaid); });
  });
}

void UIAdsTips::FinishWithdrawal(bool isPaid) {
  if (!isPaid) return;
  ReloadPage();
  // A late video may pay after the player closed the dialog, and another popup's advert is up.
  if (!pop->IsClosing()) Close();
}

void UIAdsTips::Close() {
  Service().CloseHbNativeAd();
  pop->PopEnd();
  if (const auto withdrawPage = OpenPage()) withdrawPage->Refresh();
}
