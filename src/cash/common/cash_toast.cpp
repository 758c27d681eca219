#include "cash/common/cash_toast.h"

#include "engine/core/global.h"
#include "engine/draw/canvas.h"
#include "engine/platform/strings.h"
#include "engine/tween/tween.h"
#include "engine/widgets/layout.h"

namespace {

constexpr Vec2 kWrappedSize{800, 43};
constexpr float kStandTime = 0.5f, kRiseTime = 0.7f, kLingerTime = 0.7f;
constexpr float kRise = 200;
constexpr float kFadeDelay = 1.5f, kFadeTime = 0.5f;

}  // namespace

void CashToast(const std::string& msg) {
  if (const auto toasts = Global<Handle<UIRBTipsCtr>>()) toasts->ShowMsg(msg);
}

UIRBTipsCtr& UIRBTipsCtr::I() { return *Global<Handle<UIRBTipsCtr>>(); }

void UIRBTipsCtr::OnCreate() { Global<Handle<UIRBTipsCtr>>() = *this; }

void UIRBTipsCtr::ShowMsg(const std::string& msg) {
  goMsgTip->Clone(*trsRoot).Need<UIRBMsgTip>().Msg(msg);
}

void UIRBMsgTip::Msg(const std::string& msg) {
  Object& toast = object();
  toast.SetActive(true);
  toast.SetScale(1);
  toast.SetLocalPosition(Vec3(0));

  const bool wraps =
      static_cast<float>(DecodeUtf8(msg).size()) * txtInfo->fontSize > kWrappedSize.x;
  txtInfo->object().Need<SizeFitter>().fitsWidth = !wraps;
  if (wraps) txtInfo->object().SetSize(kWrappedSize);
  txtInfo->text = msg;

  Sequence(toast)
      .AppendInterval(kStandTime)
      .Append(tween::LocalMoveY(toast, kRise, kRiseTime))
      .AppendInterval(kLingerTime)
      .OnComplete([&toast] { toast.Destroy(); });
  CanvasGroup& group = toast.Need<CanvasGroup>();
  group.alpha = 1;
  tween::Fade(group, 0, kFadeTime).Delay(kFadeDelay);
}
