#include "cash/apps/ui_apk_load.h"

#include "cash/apps/app_offer.h"
#include "cash/common/window_steps.h"
#include "engine/draw/image.h"
#include "engine/draw/text.h"
#include "engine/widgets/button.h"

void UIApkLoad::Open(const DorvNative::Ads::ApkInfoListData& list) {
  m_ApkData = list;
  const int count = static_cast<int>(m_ApkData.data.size());
  goOneItem->SetActive(count == 1);
  goTwoItem->SetActive(count == 2);
  goThreeItem->SetActive(count == 3);
  goMultiItem->SetActive(count > 3);

  switch (count) {
    case 1:
      InitApkInfo(0, *oneItemBtn, *oneApkIcon, oneApkNameTxt.get(), oneApkStateTxt.get());
      break;
    case 2:
      InitApkInfo(0, *twoItemBtn1, *twoItemApkIcon1, twoApkName1Txt.get(), twoApkState1Txt.get());
      InitApkInfo(1, *twoItemBtn2, *twoItemApkIcon2, twoApkName2Txt.get(), twoApkState2Txt.get());
      break;
    case 3:
      InitIcon(0, threeItemApkIcon1->object());
      InitIcon(1, threeItemApkIcon2->object());
      InitIcon(2, threeItemApkIcon3->object());
      break;
    default:
      ShowCopies(*goMultiIconItem, *scParent, count);
      for (int i = 0; i < count; ++i) InitIcon(i, scParent->Child(i));
  }
}

void UIApkLoad::InitApkInfo(int index, Button& button, Image& icon, Text* name, Text* state) {
  ShowApp(m_ApkData.data[index], icon, name, state);
  button.onClick.RemoveAdded();
  button.onClick.Add(*this, [app = m_ApkData.data[index]] { OpenApp(app); });
}

void UIApkLoad::InitIcon(int index, Object& icon) {
  InitApkInfo(index, icon.Need<Button>(), icon.Need<Image>());
}
