// The gain window's strip of apps to download, laid out by their number.
#pragma once

#include "engine/core/object.h"
#include "sdk/ads/records.h"

class Button;
class Image;
class Text;

class UIApkLoad : public Component {
 public:
  Handle<Object> goOneItem, goTwoItem, goThreeItem, goMultiItem;

  Handle<Image> oneApkIcon;
  Handle<Button> oneItemBtn;
  Handle<Text> oneApkNameTxt, oneApkStateTxt;

  Handle<Image> twoItemApkIcon1, twoItemApkIcon2;
  Handle<Button> twoItemBtn1, twoItemBtn2;
  Handle<Text> twoApkName1Txt, twoApkName2Txt, twoApkState1Txt, twoApkState2Txt;

  // These icons carry their own buttons.
  Handle<Image> threeItemApkIcon1, threeItemApkIcon2, threeItemApkIcon3;
  Handle<Object> goMultiIconItem;
  Handle<Object> scParent;

  void Open(const DorvNative::Ads::ApkInfoListData& list);

 private:
  void InitApkInfo(int index, Button& button, Image& icon, Text* name = nullptr,
                   Text* state = nullptr);
  void InitIcon(int index, Object& icon);

  DorvNative::Ads::ApkInfoListData m_ApkData;
};
