/*
 * Shows the sealed red bags and asks for a reward video when one is opened. Each window enters
 * through PopInWith, which renews its offer, and BreakSeal passes an offer on to
 * RBManager::ShowRBVideo. The level and game bags then wait for the play-start event, while
 * UIFRBPassLvAd closes at the tap. Changes to the controller's state wait in the PopOut callbacks.
 */
#include "cash/offers/red_bag_offers.h"

#include "cash/common/dot_target_clicked.h"
#include "cash/controllers/rb_ctrl.h"
#include "cash/managers/rb_manager.h"
#include "engine/draw/image.h"
#include "engine/widgets/button.h"
#include "framework/events/rb_event_manager.h"
#include "sdk/keys/rb_ad_type.h"
#include "sdk/keys/rb_events.h"

void RedBagOffer::PopInWith(const std::string& sound) {
  PlayCashSound(sound);
  goPSClickCircleBtn->SetActive(false);
  offer_.ShowAgain();
  PopIn();
}

// A window that closes at the tap asks with closingOffer_, the others with the offer that
// PopInWith renewed.
void RedBagOffer::BreakSeal(const std::string& adType, bool isClosing) {
  goPSClickCircleBtn->Need<RBBhvParticle>().Play();
  RBManager::I().ShowRBVideo(adType, isClosing ? closingOffer_ : offer_);
}

// Meant for use inside an event's handler, where Answered() gives the answer being announced and
// not merely the latest request.
bool RedBagOffer::IsOwnVideo() const { return RBManager::I().Answered().IsFor(offer_); }

void UIRBPassLvRedBag::OnCreate() {
  RBPopup::OnCreate();
  BindMoneyButton(openBtn->object(), DotTargetClickedType::RedBag_PassLv, [this] { ClickOpen(); });
}

void UIRBPassLvRedBag::OnEnable() {
  WhileEnabled(
      RBEventManager::Subscribe(RBEvents::ADRB_PlayStart, *this, &UIRBPassLvRedBag::AdSucc));
}

void UIRBPassLvRedBag::Open(E_RBPopUpType inType, bool isShowCloseBtn) {
  type = inType;
  const bool isPassLv = type == E_RBPopUpType::PassLv;
  imageTitle->sprite = isPassLv ? spPassLvTitle : spOpenRBTitle;
  imageTitle->SetNativeSize();
  PopInWith(isPassLv ? E_RBAudioType::passLvRBPopUp : E_RBAudioType::constRBPopUp);
  // Keeps a routine left from an earlier opening from bringing the close button back after it is
  // hidden below.
  StopRoutines();
  goBtnClose->SetActive(false);
  if (isShowCloseBtn) RBCtrl::DelayShowObject(*this, *goBtnClose);
}

void UIRBPassLvRedBag::ClickOpen() {
  BreakSeal(type == E_RBPopUpType::PassLv ? RBAdType::RedBag_PassLv : RBAdType::RedBag_Open);
}

void UIRBPassLvRedBag::OnBtnClick(Object& button) {
  if (button.name == "btnClose") Close();
  PlayCashClick();
}

// A level bag sets passLvPopUpState however it closes. Closed without a video, it also asks for a
// card advert, as does any other type except Pass. The interval is reset only when a RedBag_Open
// video closed the bag.
void UIRBPassLvRedBag::Close(bool isAd) {
  PopOut([this, isAd] {
    if (type == E_RBPopUpType::PassLv) {
      RBCtrl::I().passLvPopUpState = true;
    } else if (isAd && RBManager::I().IsTargetAd(RBAdType::RedBag_Open)) {
      RBCtrl::I().set_rbConstOpenInterval(0);
    }
    if (!isAd && type != E_RBPopUpType::Pass) RBCtrl::I().ForceCardAdSoon();
  });
}

void UIRBGameRedBag::OnEnable() {
  WhileEnabled(RBEventManager::Subscribe(RBEvents::ADRB_PlayStart, *this, &UIRBGameRedBag::AdSucc));
}

void UIRBGameRedBag::Open() { PopInWith(E_RBAudioType::gameRBPopUp); }

void UIRBGameRedBag::OnBtnClick(Object& button) {
  if (button.name == "btnOpen") BreakSeal(RBAdType::RedBag_Game);
  if (button.name == "btnClose") Close();
  PlayCashClick();
}

void UIFRBPassLvAd::Open() {
  PopInWith(E_RBAudioType::passLvRBPopUp);
  RBCtrl::DelayShowObject(*this, *goBtnClose);
}

void UIFRBPassLvAd::OnBtnClick(Object& button) {
  if (button.name == "btnOpen") BreakSeal(RBAdType::FRedBag_PassLvAd, true);
  // Opening also closes, and the video is asked for first.
  if (button.name == "btnOpen" || button.name == "btnClose") Close();
  PlayCashClick();
}

void UIFRBPassLvAd::Close() {
  PopOut([] {
    RBCtrl::I().passLvPopUpState = true;
    RBCtrl::I().ForceCardAdSoon();
  });
}
