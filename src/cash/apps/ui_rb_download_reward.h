// Reminds the player to try the app that a video has downloaded.
#pragma once

#include "cash/popups/cash_dialog.h"

class UIRBDownloadReward : public CashDialog {
 public:
  Handle<Text> txtDesc;
  Handle<Image> imgIcon;

  void Open();
  void Close();
  void BtnInstall();
  void OnBtnClick(Object& button) override;
};
