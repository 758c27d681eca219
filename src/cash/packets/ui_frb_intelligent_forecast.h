// A short notice that plays a video by itself and then goes.
#pragma once

#include "cash/common/rb_popup.h"
#include "sdk/video/video_offer.h"

class Text;

class UIFRBIntelligentForecast : public RBPopup {
 public:
  Handle<Text> txtDesc;

  // Takes one of RBAdType.
  void Open(const std::string& fullScreenAdType);
  void RefreshDesc(const std::string& fullScreenAdType);
  void Close();

 private:
  Routine PlayVideo(std::string adType);

  bool mIsFullScreenAd_passLv = false;
  VideoOffer offer_;
};
