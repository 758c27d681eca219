#include "cash/page/ui_tx_page.h"

#include <utility>

#include "cash/common/cash_host.h"
#include "cash/common/money.h"
#include "cash/common/window_steps.h"
#include "cash/page/page_steps.h"
#include "cash/page/ui_ads_tips.h"
#include "engine/core/log.h"
#include "engine/draw/text.h"
#include "engine/widgets/button.h"
#include "framework/events/global_event.h"
#include "framework/events/rb_event_manager.h"
#include "framework/saves/game_save.h"
#include "framework/settings/url_config.h"
#include "sdk/keys/rb_events.h"
#include "ui/index/ui_frame_index.h"
#include "ui/index/ui_switch_child.h"
#include "ui/text/ui_roll_number.h"
#include "ui/windows/ui_manager.h"
#include "ui/windows/ui_pop_animate.h"

using namespace page;

namespace {

constexpr int kTiersView = 0, kRecordsView = 1;
constexpr float kCardAdDelay = 1;

void ShowBalance(int coins, UIRollNumber& count, UIRollNumber& yuan) {
  count.set_targetValue(static_cast<float>(coins));
  yuan.set_targetValue(RoundedYuan(coins));
}

void FillTierRow(Object& row, const Tier& tier) {
  const Object& face = row.Child(0);
  face.Child(0).Need<Text>().text = YuanText(tier.curMoney) + "元";
  face.Child(1).Child(0).Need<Text>().text = withdraw::TriesText(tier);
  row.Need<Button>().interactable = tier.remainTimes != 0;
}

void FillRecordRow(Object& row, const page::Record& record) {
  row.Child(1).Need<Text>().text = record.date;
  row.Child(2).Need<Text>().text = StateText(record);
  row.Child(3).Need<Text>().text = "+" + ShortYuanText(record.money) + "元";
}

}  // namespace

// The reward window raises this when it is done, after any number of videos of its own.
void UITXPage::OnEnable() {
  WhileEnabled(
      GlobalEvent::Subscribe(GlobalEvents::GetCashRpRefresh, *this, &UITXPage::OnRewardTaken));
}

void UITXPage::OnStart() {
  const bool isRealCash = ICashHost::I().isHaveRealRp;
  realRPObj->SetActive(isRealCash);
  fakeRPAdsBtn->SetActive(!isRealCash);
}

void UITXPage::Init() {
  Service().CloseBanner();
  ICashHost::I().DelayToShowCard();
  offer_.Renew();
  isTxBtnWaiting_ = false;
  PopInFront(object());
  if (ruleTxt) ruleTxt->text = URLConfig::I().gameIntro;
  // What is known already stands in while the service thinks.
  Refresh();
  Reload();
}

void UITXPage::Close() {
  isTxBtnWaiting_ = false;
  pop->PopEnd();
  Service().ShowBanner();
}

Routine UITXPage::ShowCardAdDelay() {
  co_await Seconds(kCardAdDelay);
  Service().ShowCardAd(DorvNative::Ads::RedpacketCardAdType::Other);
}

// --- Showing

void UITXPage::Reload() {
  // Taken when asking: an answer computed before a later reward must not pass for one after it.
  const int coins = Service().GetCoins();
  FetchTiersAndRecords(*this, [this, coins] {
    tiersAskedAt_ = coins;
    Refresh();
    // The main screen shows the same balance, and the one that a false tier is paid from.
    RBEventManager::Dispatcher(RBEvents::RB_Refresh);
    RBEventManager::Dispatcher(RBEvents::FRB_Refresh);
    if (std::exchange(isTxBtnWaiting_, false)) ClickTxBtn();
  });
}

void UITXPage::Refresh() {
  RefreshTex();
  RefreshTXRecord();
}

void UITXPage::RefreshTex() {
  ShowBalance(GameSave::Data().fakeRPNum, *rpRoll, *rpBigRoll);
  RedpacketNumber = Service().GetCoins();
  ShowBalance(RedpacketNumber, *cashRoll, *cashBigRoll);
  if (ICashHost::I().isHaveRealRp) fakeItem->SetActive(false);

  const std::vector<Tier>& tiers = KeptTiers();
  Log("提现项长度{}", tiers.size());
  for (int i = 0; i < cashItemGrid->ChildCount(); ++i) {
    Object& row = cashItemGrid->Child(i);
    row.SetActive(i < std::ssize(tiers));
    if (row.IsActive()) FillTierRow(row, tiers[i]);
  }
  ClickCashItem(curCashIndex < std::ssize(tiers) ? curCashIndex : 0);
}

void UITXPage::RefreshTXRecord() {
  const int count = static_cast<int>(KeptRecords().size());
  ShowCopies(*TXRecordItem, *txRecordItemGrid, count);
  for (int i = 0; i < count; ++i) FillRecordRow(txRecordItemGrid->Child(i), KeptRecords()[i]);
  txRecordItemGrid->sizeDelta = {0, RecordGridOverhang(count)};
  noRecords->SetActive(count == 0);
}

// --- Choosing

void UITXPage::ClickTxRecordBtn() { contentGrid->set_index(kRecordsView); }

void UITXPage::ClickBackBtn() { contentGrid->set_index(kTiersView); }

void UITXPage::ClickRpItem(int chooseIndex) {
  const std::string chosenName = std::to_string(chooseIndex);
  for (Object& item : rpItemGrid->ChildView()) {
    item.Child(0).Need<UIFrameIndex>().set_index(item.name == chosenName ? 1 : 0);
  }
  curRPIndex = chooseIndex;
  Log("curRPIndex:{}", curRPIndex);
}

void UITXPage::ClickCashItem(int index) {
  curCashIndex = index;
  for (int i = 0; const Handle<Object>& mark : cashItemMarks) mark->SetActive(i++ == index);
}

// --- Earning and withdrawing

void UITXPage::ClickAdsBtn() {
  WatchCouponVideo(*this, offer_, {.react = [this] { Reload(); }});
}

void UITXPage::ClickTxBtn() {
  // A reward on a slow service can bring the balance past a tier while its status still says
  // short, and the player would be told to earn what the page shows they have.
  if (tiersAskedAt_ != Service().GetCoins()) {
    isTxBtnWaiting_ = true;
    return Reload();
  }
  const std::optional<Verdict> verdict = JudgeTier(KeptTiers(), curCashIndex);
  if (!verdict) return;
  const Tier tier = KeptTiers()[curCashIndex];
  switch (verdict->step) {
    case Verdict::kToast:
      return Toast(verdict->toast);
    case Verdict::kTipDialog:
      return UIManager::Instance().OpenWindow<UIAdsTips>()->Init(Yuan(tier.curMoney), tier);
    case Verdict::kVideo:
      return WatchWithdrawalVideo(*this, offer_, [this, tier] { OnWxWithdrawal(tier); });
  }
}

void UITXPage::OnWxWithdrawal(const Tier& tier) {
  WithdrawTier(*this, tier, [this](bool isPaid) { FinishWithdrawal(isPaid); });
}

void UITXPage::ClickAllTx() {
  const int coins = Service().GetCoins();
  const Verdict verdict = JudgeWholeBalance(coins, Service().GetMinTxAmount());
  if (verdict.step == Verdict::kToast) return Toast(verdict.toast);
  // The service takes the balance that it holds when asked, which may have grown since the press.
  WatchWithdrawalVideo(*this, offer_, [this] {
    WithdrawWholeBalance(*this, Service().GetCoins(),
                         [this](bool isPaid) { FinishWithdrawal(isPaid); });
  });
}

void UITXPage::FinishWithdrawal(bool isPaid) {
  if (isPaid) fakeItem->SetActive(false);
  Reload();
}
