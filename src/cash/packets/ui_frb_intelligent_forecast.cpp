/*
 * Shows one line of text, plays an advert after 1.7 seconds without a click, and closes 0.2
 * seconds after asking for it. The advert type given to Open decides the text, the kind of video
 * and whether closing reports the level popup as done.
 */
#include "cash/packets/ui_frb_intelligent_forecast.h"

#include <algorithm>
#include <array>

#include "cash/controllers/rb_ctrl.h"
#include "cash/managers/rb_manager.h"
#include "engine/draw/text.h"
#include "sdk/keys/rb_ad_type.h"

namespace {

constexpr float kVideoDelay = 1.7f, kCloseDelay = 0.2f;

// The advert types that always play a reward video.
constexpr std::array<std::string_view, 2> videoArr{RBAdType::RedBag_Open, RBAdType::RedBag_Fly};

}  // namespace

void UIFRBIntelligentForecast::Open(const std::string& fullScreenAdType) {
  mIsFullScreenAd_passLv = fullScreenAdType == RBAdType::FullScreenVideo_PassLv;
  offer_.ShowAgain();
  PopIn();
  RefreshDesc(fullScreenAdType);
  // Opening again drops the earlier routine, which would otherwise ask for its own advert and
  // close the new showing early.
  StopRoutines();
  Start(PlayVideo(fullScreenAdType));
}

void UIFRBIntelligentForecast::RefreshDesc(const std::string& fullScreenAdType) {
  const bool isForecast = fullScreenAdType == RBAdType::FullScreenVideo_PassLv ||
                          fullScreenAdType == RBAdType::RedBag_Open;
  txtDesc->text = isForecast ? "智能预估，马上提现" : "钱币多多，马上提现";
}

// Takes the type by value, because the routine runs on after the string that Open refers to may
// have gone.
Routine UIFRBIntelligentForecast::PlayVideo(std::string adType) {
  co_await Seconds(kVideoDelay);
  RBManager& manager = RBManager::I();
  if (std::ranges::count(videoArr, adType) > 0 || manager.isBiggerVideoAdPoint()) {
    manager.ShowVideo(adType, offer_);
  } else {
    manager.ShowFullScreenVideoAd(adType);
  }
  co_await Seconds(kCloseDelay);
  Close();
}

void UIFRBIntelligentForecast::Close() {
  if (mIsFullScreenAd_passLv) RBCtrl::I().passLvPopUpState = true;
  PopOut();
}
