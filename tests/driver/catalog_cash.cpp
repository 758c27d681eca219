// The red packets, offers and small cash popups, with their sample arguments.
#include "cash/apps/ui_rb_download_reward.h"
#include "cash/apps/ui_rb_game_recommended.h"
#include "cash/gain/ui_rb_gain_red_bag.h"
#include "cash/gain/withdraw_invitations.h"
#include "cash/lottery/turntable_prizes.h"
#include "cash/lottery/ui_frb_turntable.h"
#include "cash/managers/frb_manager_server.h"
#include "cash/managers/rb_manager.h"
#include "cash/offers/red_bag_offers.h"
#include "cash/offers/savings_pot.h"
#include "cash/packets/stage_popups.h"
#include "cash/packets/ui_frb_intelligent_forecast.h"
#include "cash/packets/ui_frb_suprice_gain.h"
#include "cash/packets/ui_game_redpackge.h"
#include "cash/popups/small_popups.h"
#include "cash/popups/ui_user_lv_up.h"
#include "cash/sign/ui_sign_frb_server.h"
#include "cash/stages/frb_manager.h"
#include "driver/catalog.h"
#include "sdk/keys/rb_ad_type.h"

namespace {

// The window's Open takes no amounts, so the sample ones are put into the two managers before it
// is called. Each emplace discards the data of an earlier opening.
void OpenGain(UIRBGainRedBag& window, int coins, int packetCoins) {
  RBManager& manager = RBManager::I();
  manager.coinsChangeData.emplace().number = coins;
  manager.coinsChangeData->totalAmount = 30;
  manager.rbVideoTips = "再看几个视频就能提现啦";
  FRBManagerServer::I().coinChangeData.emplace().number = packetCoins;
  window.Open(true);
  window.RefreshFalseData();
}

void OpenInstallReminder(UIRBDownloadReward& window) {
  // Takes the first app of the list, so the list has to hold at least one before this opener runs.
  RBManager::I().mApkInstallInfo = RBManager::I().GetDLApkInfo().value().data.at(0);
  window.Open();
}

// Gives the stage popups a balance to show, 186.42 yuan. Only a total of 0 is filled, so opening
// several of them does not add the sum again and a player's own balance stays as it is.
void FillEmptyStageBalance() {
  if (FRBManager::I().coinsTotal() == 0) FRBManager::I().CoinsDirty(1'864'200);
}

void OpenWithdrawTip(UIFRBWithdrawTip& window) {
  FillEmptyStageBalance();
  window.Open();
}

void OpenContinuePlay(UIFRBContinuePlay& window) {
  FillEmptyStageBalance();
  // In yuan, matching a limit of 3,000,000 coins; it is set before Open so that the window opens
  // with it.
  window.targetValue = 300;
  window.Open();
}

// Searches the tree below the UI root, inactive objects included, because this popup may still be
// switched off before it opens.
void OpenLevelUp(int from) {
  const Object& windows = UIManager::Instance().object();
  Handle(windows.GetBelow<UIUserLvUp>(Object::Search::kInactiveToo))->Open(from);
}

}  // namespace

void AddCashWindows(WindowCatalog& catalog) {
  // Picks the amount while the windows register. The openers keep only the resulting number, so
  // the reference to the catalog is not needed after this function returns.
  const auto coins = [&](int usual) { return catalog.Sample(usual, kHugeCoins); };

  catalog.Add<UIFRBSupriceGain>(&UIFRBSupriceGain::Open, coins(18800));
  catalog.Add<UIGameRedpackge>(&UIGameRedpackge::Init, coins(600), false);
  catalog.Add<UIFRBIntelligentForecast>(&UIFRBIntelligentForecast::Open, RBAdType::RedBag_Fly);
  catalog.Add<UIRBPassLvRedBag>(&UIRBPassLvRedBag::Open, UIRBPassLvRedBag::E_RBPopUpType::OpenRB,
                                true);
  catalog.Add<UIRBGameRedBag>(&UIRBGameRedBag::Open);
  catalog.Add<UIFRBPassLvAd>(&UIFRBPassLvAd::Open);

  // The first amount goes to the coins and the second to the red packets, as OpenGain expects.
  catalog.Add<UIRBGainRedBag>(OpenGain, coins(688), coins(1800));
  catalog.Add<UIRBFirstWithdrawTip>(&UIRBFirstWithdrawTip::Open, nullptr);
  catalog.Add<UIRBEarningsYesterday>(&UIRBEarningsYesterday::Open, nullptr);

  catalog.Add<UIFRBContinuePlay>(OpenContinuePlay);
  catalog.Add<UIFRBGainRB>(&UIFRBGainRB::Open, coins(12300), false);
  catalog.Add<UIFRBLuckTip>(&UIFRBLuckTip::Open);
  catalog.Add<UIFRBPassLv>(&UIFRBPassLv::Open);
  catalog.Add<UIFRBWithdrawTip>(OpenWithdrawTip);

  catalog.Add<UIFRBTurntable>(&UIFRBTurntable::Open);
  catalog.Add<UIFRBExtraGainRB>(&UIFRBExtraGainRB::Open);
  catalog.Add<UIFRBWithdrawNotice>(&UIFRBWithdrawNotice::Open);

  // Registered by name because OpenLevelUp finds the popup itself instead of going through Fetch.
  // The level is bound now: 19, or 998 for the wide three-digit text.
  catalog.Add("UIUserLvUp", std::bind_front(OpenLevelUp, catalog.Sample(19, 998)));
  catalog.Add<UIRBShare>(&UIRBShare::Open);
  catalog.Add<UIRBSavingPot>(&UIRBSavingPot::Open);
  catalog.Add<UICalendarRequest>(&UICalendarRequest::Open);
  catalog.Add<UIRBIIIegalDeviceTips>(&UIRBIIIegalDeviceTips::Open);

  catalog.Add<UIRBGameRecommended>(&UIRBGameRecommended::Open, nullptr);
  // Uses the opener above because the reminder needs an app chosen in RBManager before it opens.
  catalog.Add<UIRBDownloadReward>(OpenInstallReminder);
  catalog.Add<UISignFRBServer>(&UISignFRBServer::Open);
}
