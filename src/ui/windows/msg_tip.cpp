/*
 * Shows short messages that wait, rise, fade and vanish. TipManager takes a tip from the scene's
 * pool, puts it under its root and hands it the text; Msg resets the tip and starts two
 * independent timelines, one for movement and hiding, one for the fade.
 */
#include "ui/windows/msg_tip.h"

#include "engine/core/error.h"
#include "engine/draw/canvas.h"
#include "engine/draw/text.h"
#include "engine/tween/tween.h"
#include "ui/pools/easy_pool_mgr.h"

namespace {

constexpr float kWaitBeforeRise = 0.5f, kRiseTime = 0.7f, kWaitAfterRise = 0.7f;
constexpr float kRiseHeight = 200;
constexpr float kWaitBeforeFade = 1.5f, kFadeTime = 0.5f;
constexpr float kPlateMargin = 40;

}  // namespace

void MsgTip::Msg(const std::string& msg) {
  // A message that arrives while this tip is showing is dropped, not queued.
  if (isShow) return;
  txtInfo->text = msg;
  // The text has to be set first, as the plate's width is measured from it.
  FitPlateToText();
  isShow = true;
  object().SetActive(true);
  object().SetScale(1);
  object().SetLocalPosition(Vec3(0));

  Sequence(*this)
      .AppendInterval(kWaitBeforeRise)
      .Append(tween::LocalMoveY(object(), kRiseHeight, kRiseTime))
      .AppendInterval(kWaitAfterRise)
      .AppendCallback([this] {
        object().SetActive(false);
        isShow = false;
      });

  CanvasGroup& group = object().GetOrAdd<CanvasGroup>();
  // The last message's fade outlasts its hiding, and would leave this one unseen.
  tween::Kill(group);
  group.alpha = 1;
  // The fade ends at 1.5 + 0.5 = 2.0 seconds, just after the tip is hidden at 0.5 + 0.7 + 0.7 =
  // 1.9.
  tween::Fade(group, 0, kFadeTime).Delay(kWaitBeforeFade);
}

void MsgTip::FitPlateToText() {
  if (Object* plate = txtInfo->object().Parent()) {
    // Only the width follows the text: 300 wide gives a plate of 380.
    plate->SetSize({txtInfo->PreferredSize().x + 2 * kPlateMargin, plate->Size().y});
  }
}

void TipManager::ShowMsg(const std::string& msg) {
  const Handle<Object> toast = EasyPoolMgr::I().GetTarget(E_EasyPollType::UIMsgTip);
  if (!toast) throw Error("the scene has no pool of message tips");
  toast->SetParent(trsRoot.get());
  toast->Need<MsgTip>().Msg(msg);
}
