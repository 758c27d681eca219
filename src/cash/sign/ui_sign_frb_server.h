// The daily sign-in: videos earn the day's stamp, and enough stamps earn a row's reward.
#pragma once

#include "cash/common/button_panel.h"
#include "framework/tools/capped.h"
#include "sdk/ads/records.h"
#include "sdk/video/video_offer.h"

class RecycledList;
class Text;
class UISignItemFRBServer;
class UISwitchChild;

class UISignFRBServer : public ButtonPanel {
 public:
  // The children of `btnSwitch`.
  enum State { kNeedsVideos, kSignedToday, kReadyToSign };

  Handle<Text> txtSign, txtSignToday;
  Handle<UISwitchChild> btnSwitch;
  Handle<RecycledList> listView;

  void Open();
  void Close();
  void OnSignDataDirty();
  // Fills a row of the list view. Null when there is no such reward.
  UISignItemFRBServer* RefreshItem(Object& row, int index);
  void OnBtnClick(Object& button) override;

 private:
  void OnEnable() override;

  int VideosMissing() const {
    return SubtractCapped(data.needViewAdCount, data.alreadyViewAdCount);
  }

  DorvNative::Ads::SignTaskData data;
  std::vector<DorvNative::Ads::SignTaskItemData> mSignItemList;
  bool isSignToday = false;
  bool isFirst = true;
  VideoOffer offer_;
};

class UISignItemFRBServer : public ButtonPanel {
 public:
  // The children of `btnSwitch`.
  enum State { kCanTake, kInProgress };

  Handle<Text> reward, desc, pg;
  Handle<UISwitchChild> btnSwitch;
  int index = 0;

  // Wires the buttons. A row does that itself when it is created.
  void Init() { ButtonPanel::OnCreate(); }
  void SetData(const DorvNative::Ads::SignTaskItemData& data, int rowIndex);
  void OnBtnClick(Object& button) override;

 private:
  void OnCreate() override { Init(); }

  DorvNative::Ads::SignTaskItemData _data;
};
