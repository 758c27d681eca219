/*
 * Turns each tip event into a clone of the template toast, which stands for 0.8 s, then rises and
 * fades together over 0.5 s and destroys itself. The clones share only their starting place, so
 * several can run at once.
 */
#include "ui/windows/ui_tips.h"

#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/draw/canvas.h"
#include "engine/draw/text.h"
#include "engine/tween/tween.h"
#include "framework/events/global_event.h"

namespace {

constexpr float kStandTime = 0.8f;
constexpr float kRiseTime = 0.5f;
constexpr Vec3 kRise{0, 200, 0};

}  // namespace

void UITips::OnEnable() {
  WhileEnabled(GlobalEvent::Subscribe(GlobalEvents::NoticeTip, *this, &UITips::ShowTipsForAds));
}

// Taken once. A toast can be asked for before the window's first frame.
Vec3 UITips::Place() {
  if (!pos) pos = tex->object().Position();
  return *pos;
}

void UITips::ShowTipsForAds(const std::string& str) {
  Log("showtips{}", str);
  // The toasts are children of this window, so raising it lifts them above its siblings too.
  object().MoveToFront();

  Object& toast = item->Clone(object());
  toast.SetScale(1);
  toast.SetActive(true);
  toast.Child(0).Need<Text>().text = str;
  toast.SetPosition(Place());
  CanvasGroup& group = toast.Need<CanvasGroup>();
  group.alpha = 1;

  Sequence(toast)
      .AppendInterval(kStandTime)
      .Append(tween::Fade(group, 0, kRiseTime))
      .Join(tween::Move(toast, Place() + kRise, kRiseTime))
      .OnComplete([&toast] {
        toast.SetActive(false);
        toast.Destroy();
      });
}
