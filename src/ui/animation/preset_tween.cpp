#include "ui/animation/preset_tween.h"

#include <algorithm>

#include "engine/core/object.h"
#include "engine/draw/graphic.h"
#include "engine/widgets/button.h"

namespace {

constexpr float kPunchGrowth = 0.1f, kPunchDegrees = 30;

Sequence FadeTwice(Graphic& graphic, float first, float second, float seconds) {
  return Sequence(graphic)
      .Append(tween::Fade(graphic, first, seconds / 2))
      .Append(tween::Fade(graphic, second, seconds / 2));
}

}  // namespace

void PresetTween::OnStart() {
  if (!isTween()) _scale = object().localScale;
}

void PresetTween::OnDestroy() { effect_.Kill(); }

void PresetTween::RunTween() {
  if (!isTween()) effect_ = MakeEffect().Id(object());
}

Tween PresetTween::MakeEffect() {
  switch (type) {
    case TweenType::PunchScale:
      object().localScale = _scale;
      return tween::PunchScale(object(), Vec3(kPunchGrowth * power), duration);
    case TweenType::PunchRotate:
      return tween::PunchRotation(object(), {0, 0, kPunchDegrees * power}, duration);
    case TweenType::FadeInOut:
      return FadeTwice(object().Need<Graphic>(), std::clamp(1 - power, 0.0f, 1.0f), 1, duration);
    case TweenType::FadeWave:
      object().SetScale(0);
      return FadeTwice(object().Need<Graphic>(), 1, 0, duration)
          .Insert(0, tween::Scale(object(), 1 + power, duration));
  }
  return {};
}

void UIButtonTween::OnStart() {
  button = object().Need<Button>();
  button->onClick.Add(*this, [this] { RunTween(); });
}
