/*
 * Rolls up the welcome reward and holds back the button until the opening animation calls ShowBtn.
 * Taking the reward flies it to the balance, records it as gained and closes the popup.
 */
#include "cash/packets/ui_frb_suprice_gain.h"

#include "cash/common/money.h"
#include "cash/controllers/rb_ctrl.h"
#include "cash/managers/frb_manager_server.h"
#include "cash/stages/frb_data_manager.h"
#include "engine/core/log.h"
#include "engine/draw/image.h"
#include "engine/motion/animator.h"
#include "engine/tween/tween.h"
#include "ui/text/ui_roll_number.h"

namespace {

constexpr float kTipNumber = 99;
constexpr float kFadeOutSeconds = 0.01f, kFadeInSeconds = 0.5f;

}  // namespace

void UIFRBSupriceGain::Open(int rewardValue) {
  rbGainTip->set_targetValue(kTipNumber);
  coinGain = rewardValue;
  // The reward comes in coins but rolls in yuan, and the cast keeps the part below a whole yuan.
  rnGain->set_targetValue(static_cast<float>(coinGain) / kCoinsPerYuan);
  goBtn->SetActive(false);
  // Leaves the image clear while the button is off, so that ShowBtn has something to fade in from.
  tween::Fade(goBtn->Need<Image>(), 0, kFadeOutSeconds);
  // From its start, or a popup that was open already would never get its button back.
  opening->Play(opening->StateName());
  PopIn();
  FRBManagerServer::I().ClearNewUserRedPacket();
}

void UIFRBSupriceGain::ShowBtn() {
  goBtn->SetActive(true);
  tween::Fade(goBtn->Need<Image>(), 1, kFadeInSeconds);
}

void UIFRBSupriceGain::OnBtnClick(Object& button) {
  if (button.name == "btnGain") Close();
}

void UIFRBSupriceGain::Close() {
  RBCtrl& controller = RBCtrl::I();
  Log("-----Close flyItem 1{}.....{}", controller.trsFRedBagRoot->name,
      controller.trsEffectRoot->name);
  // The flight starts from the popup's place, read before PopOut begins to move it away.
  controller.FlyToBalance(object().Position(), spRB, E_FlyItemTag::FRB);
  Log("-----Close flyItem 2");
  FRBDataManager::I().set_supriceRBGainState(1);
  PopOut();
}
