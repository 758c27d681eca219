// The window of recommended games, its rows, and the wobble of the button that opens it.
#pragma once

#include "cash/common/button_panel.h"
#include "sdk/ads/records.h"

class Image;
class ParticleSystem;
class Text;

class UIRBGameRecommended : public ButtonPanel {
 public:
  // A row, whose first child carries a UIRBRecommendItem.
  Handle<Object> goApkInfoItem;
  Handle<Object> scParent;

  // `onClose` may be null.
  void Open(Action onClose = nullptr);
  void Close();
  void OnBtnClick(Object& button) override;

 private:
  Action callback;
};

class UIRBRecommendItem : public Component {
 public:
  Handle<Image> imgIcon;
  Handle<Text> txtName, txtState;

  void Init(const DorvNative::Ads::ApkInfoData& app);
  void OnLoadClick();

 private:
  DorvNative::Ads::ApkInfoData data;
};

class BtnMoreGameUIAnim : public Component {
 public:
  Handle<Object> rbIcon1;
  Handle<ParticleSystem> rbEffect;

 private:
  void OnStart() override;
};
