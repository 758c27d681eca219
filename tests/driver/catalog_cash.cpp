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
#include "driver/catalog.h"
#include "sdk/keys/rb_ad_type.h"

namespace {

void OpenGain(UIRBGainRedBag& window) {
  RBManager& manager = RBManager::I();
  manager.coinsChangeData.emplace().number = 688;
  manager.coinsChangeData->totalAmount = 30;
  manager.rbVideoTips = "再看几个视频就能提现啦";
  FRBManagerServer::I().coinChangeData.emplace().number = 1800;
  window.Open(true);
  window.RefreshFalseData();
}

void OpenInstallReminder(UIRBDownloadReward& window) {
  RBManager::I().mApkInstallInfo = RBManager::I().GetDLApkInfo().value().data.at(0);
  window.Open();
}

void OpenContinuePlay(UIFRBContinuePlay& window) {
  window.targetValue = 300;
  window.Open();
}

void OpenLevelUp() {
  const Object& windows = UIManager::Instance().object();
  Handle(windows.GetBelow<UIUserLvUp>(Object::Search::kInactiveToo))->Open(19);
}

}  // namespace

void AddCashWindows(WindowCatalog& catalog) {
  catalog.Add<UIFRBSupriceGain>(&UIFRBSupriceGain::Open, 18800);
  catalog.Add<UIGameRedpackge>(&UIGameRedpackge::Init, 600, false);
  catalog.Add<UIFRBIntelligentForecast>(&UIFRBIntelligentForecast::Open, RBAdType::RedBag_Fly);
  catalog.Add<UIRBPassLvRedBag>(&UIRBPassLvRedBag::Open, UIRBPassLvRedBag::E_RBPopUpType::OpenRB,
                                true);
  catalog.Add<UIRBGameRedBag>(&UIRBGameRedBag::Open);
  catalog.Add<UIFRBPassLvAd>(&UIFRBPassLvAd::Open);

  catalog.Add<UIRBGainRedBag>(OpenGain);
  catalog.Add<UIRBFirstWithdrawTip>(&UIRBFirstWithdrawTip::Open, nullptr);
  catalog.Add<UIRBEarningsYesterday>(&UIRBEarningsYesterday::Open, nullptr);

  catalog.Add<UIFRBContinuePlay>(OpenContinuePlay);
  catalog.Add<UIFRBGainRB>(&UIFRBGainRB::Open, 12300, false);
  catalog.Add<UIFRBLuckTip>(&UIFRBLuckTip::Open);
  catalog.Add<UIFRBPassLv>(&UIFRBPassLv::Open);
  catalog.Add<UIFRBWithdrawTip>(&UIFRBWithdrawTip::Open);

  catalog.Add<UIFRBTurntable>(&UIFRBTurntable::Open);
  catalog.Add<UIFRBExtraGainRB>(&UIFRBExtraGainRB::Open);
  catalog.Add<UIFRBWithdrawNotice>(&UIFRBWithdrawNotice::Open);

  catalog.Add("UIUserLvUp", OpenLevelUp);
  catalog.Add<UIRBShare>(&UIRBShare::Open);
  catalog.Add<UIRBSavingPot>(&UIRBSavingPot::Open);
  catalog.Add<UICalendarRequest>(&UICalendarRequest::Open);
  catalog.Add<UIRBIIIegalDeviceTips>(&UIRBIIIegalDeviceTips::Open);

  catalog.Add<UIRBGameRecommended>(&UIRBGameRecommended::Open, nullptr);
  catalog.Add<UIRBDownloadReward>(OpenInstallReminder);
  catalog.Add<UISignFRBServer>(&UISignFRBServer::Open);
}
