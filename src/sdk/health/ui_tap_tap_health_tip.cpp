/*
 * Shows one of two notices to a minor, a reminder or a refusal. Open picks the wording and
 * remembers the type, which BtnSure reads later to decide whether confirming also ends the game.
 */
#include "sdk/health/ui_tap_tap_health_tip.h"

#include "engine/core/object.h"
#include "engine/draw/text.h"
#include "sdk/health/tap_sdk_ctrl.h"
#include "ui/windows/ui_pop_animate.h"

namespace {

struct Wording {
  const char* message = "";
  const char* button = "";
};

Wording WordingOf(UITapTapHealthTip::E_HealthTipType type) {
  switch (type) {
    case UITapTapHealthTip::E_HealthTipType::Tip:
      return {
          "您当前为未成年账号，已被纳入防沉迷系统。根据国家相关规定，"
          "周五、周六、周日和法定节假日的20:00 至 21:00 时的时段，"
          "可以进行游戏，超出时间后限制游玩",
          "确定"};
    case UITapTapHealthTip::E_HealthTipType::OverTime:
      return {
          "您当前为未成年账号，已被纳入防沉迷系统。根据国家相关规定，"
          "周五、周六、周日和法定节假日的20:00 至 21:00 时以外为"
          "<color=red>健康保护时段</color>。当前时间段无法游戏，请合理安排时间。",
          "退出游戏"};
  }
  // Reached only by a value outside the enum, and leaves both texts empty.
  return {};
}

}  // namespace

void UITapTapHealthTip::Open(E_HealthTipType type) {
  object().Need<UIPopAnimate>().PopStart();
  // Opened before, it may by now lie under other windows.
  object().MoveToFront();
  mType = type;
  const Wording wording = WordingOf(type);
  txtDesc->text = wording.message;
  txtBtn->text = wording.button;
}

void UITapTapHealthTip::Close() { object().Need<UIPopAnimate>().PopEnd(); }

void UITapTapHealthTip::BtnSure() {
  // LogoutGame merely requests the quit, which happens after this frame, so Close below still
  // runs.
  if (mType == E_HealthTipType::OverTime) TapSDKCtrl::I().LogoutGame();
  Close();
}
