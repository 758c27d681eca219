/*
 * Shows a packet's amount and lets the player take it as it is or watch a video for the double.
 * Init starts a new offer, and both ways out save the game and end in Close, which undoes the
 * advert swap that Init made. Only the video's way sends coins flying to the balance.
 */
#include "cash/packets/ui_game_redpackge.h"

#include "cash/common/cash_host.h"
#include "cash/common/money.h"
#include "cash/common/rb_audio_type.h"
#include "cash/common/window_steps.h"
#include "cash/controllers/rb_ctrl.h"
#include "cash/managers/frb_manager_server.h"
#include "cash/managers/rb_manager.h"
#include "engine/draw/text.h"
#include "framework/events/rb_event_manager.h"
#include "framework/saves/game_save.h"
#include "sdk/ads/popup_adverts.h"
#include "sdk/keys/rb_ad_type.h"
#include "sdk/keys/rb_events.h"
#include "ui/windows/ui_pop_animate.h"

namespace {

constexpr Vec3 kFlyOffset{0, 70, 0};

}  // namespace

void UIGameRedpackge::OnEnable() {
  WhileEnabled(
      RBEventManager::Subscribe(RBEvents::ADFRBSucc, *this, &UIGameRedpackge::ADShow_RedBag));
}

void UIGameRedpackge::Init(int coinNum, bool isLevelUpAward) {
  offer_.Renew();
  PopInFront(object());
  ICashHost::I().isReawd = false;
  PlayCashSound("qomrel");
  addCoinNum = coinNum;
  coinNumTex->text = "+ " + ShortYuanText(addCoinNum / kCoinsPerFen) + "元";
  noticeTexOBj->text = isLevelUpAward ? "您最高可获得：" : "恭喜您获得合成奖励";
  SwapBannerForNativeAd();
}

void UIGameRedpackge::ClickGetLessCoinBtn() {
  // Comes first, so that a video asked for before this click no longer matches the offer and
  // cannot save, fly coins and close a second time.
  offer_.Renew();
  GameSave::Save();
  Close();
  // The packet is paid either way, but here no coins fly to make the balance show it.
  RBEventManager::Dispatcher(RBEvents::FRB_Refresh);
  ICashHost::I().DelayToShowCard();
}

void UIGameRedpackge::ClickDoubleGetCoinBtn() {
  RBManager::I().ShowVideo(RBAdType::RedBag, offer_);
}

void UIGameRedpackge::ADShow_RedBag() {
  // Videos of other offers raise the same event, and without this check they would close this
  // packet.
  if (!RBManager::I().Answered().IsFor(offer_)) return;
  GameSave::Save();
  RBCtrl::I().FlyToBalance(object().Position() + kFlyOffset, spFrb, E_FlyItemTag::FRB);
  Close();
}

void UIGameRedpackge::Close() {
  pop->PopEnd();
  SwapNativeAdForBanner();
  FRBManagerServer::I().ClearCoinChangeData();
}
