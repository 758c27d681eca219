// Reminds the player to try the app that a video has downloaded.
#pragma once

#include "cash/common/rb_popup.h"

class Image;
class Text;

class UIRBDownloadReward : public RBPopup {
 public:
  Handle<Text> txtDesc;
  Handle<Image> imgIcon;

  void Open();
  void Close();
  void BtnInstall();
  void OnBtnClick(Object& button) override;
};
