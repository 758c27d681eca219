#include "cash/login/login_alerts.h"

#include "cash/managers/rb_manager.h"
#include "engine/core/scene.h"
#include "engine/draw/text.h"
#include "engine/platform/store.h"

void LoginAlert::Close() {
  PopOut([] {
    Store::Game().SetFlag(kSignedInKey, false);
    RBManager::I().CloseBanner();
    // That of a popup which has opened meanwhile would stay, and cover the sign-in.
    RBManager::I().CloseHbNativeAd();
    scenes::Load("Loading");
  });
}

void UIReloginAlert::Open(const std::string& msgTip) {
  txtInfo->text = msgTip;
  PopIn();
}

void UIReloginAlert::OnBtnClick(Object& button) {
  if (button.name == "btnBack" || button.name == "btnClose") Close();
  PlayCashClick();
}

void UILoginFailAlert::OnBtnClick(Object& button) {
  if (button.name == "btnBack" || button.name == "btnClose" || button.name == "btnSure") Close();
  PlayCashClick();
}
