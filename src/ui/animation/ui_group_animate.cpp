#include "ui/animation/ui_group_animate.h"

#include <algorithm>

#include "engine/draw/canvas.h"
#include "engine/draw/image.h"
#include "engine/draw/text.h"
#include "engine/tween/tween.h"

namespace {

constexpr Vec3 kRise{0, 400, 0};

Graphic* FadingPart(const Object& child) {
  if (Image* image = child.Get<Image>()) return image;
  return child.Get<Text>();
}

float SmallScale(float strength) { return 1 - std::clamp(strength, 0.0f, 1.0f); }

}  // namespace

// How one child moves.
struct UIGroupAnimate::Pace {
  const UIGroupAnimate& group;
  float seconds;
  Ease ease;
  float strength;
  int turn;

  void Run(Tween tween) const {
    const float delay = static_cast<float>(turn) * group.offsetDelayTime + group.delayTime;
    tween.With(ease).Delay(delay).Id(group);
  }
};

void UIGroupAnimate::OnStart() {
  if (isAutoStartAnimate) PopStart();
}

void UIGroupAnimate::PopStart() {
  object().SetActive(true);
  tween::Kill(*this);
  CacheAllChildrenInfo();
  Pace pace{*this, speedPopIn, easePopIn, easeValuePopIn, 0};
  for (Object* child : object().Children()) {
    if (Enter(*child, pace)) ++pace.turn;
    child->SetActive(true);
  }
}

void UIGroupAnimate::PopEnd() {
  tween::Kill(*this);
  Pace pace{*this, speedPopOut, easePopOut, easeValuePopOut, object().ChildCount()};
  for (Object* child : object().Children()) {
    if (Exit(*child, pace)) --pace.turn;
  }
}

void UIGroupAnimate::CacheAllChildrenInfo() {
  std::erase_if(_cacheDic, [](const auto& entry) { return !entry.first; });
  for (Object* child : object().Children()) {
    if (!RestOf(*child)) {
      _cacheDic.emplace_back(
          child, CacheState{child->LocalPosition(), child->LocalAngles(), child->localScale});
    }
    child->SetActive(false);
  }
}

bool UIGroupAnimate::Enter(Object& child, const Pace& pace) {
  const CacheState* rest = RestOf(child);
  if (!rest) return false;
  const auto slideIn = [&](Vec3 from) {
    child.SetLocalPosition(rest->localPosition + from * pace.strength);
    pace.Run(tween::LocalMove(child, rest->localPosition, pace.seconds));
  };

  switch (animateType) {
    case AnimateType::Fade: {
      Graphic* graphic = FadingPart(child);
      if (!graphic) return false;
      graphic->color.a = 1 - pace.strength;
      pace.Run(tween::Fade(*graphic, 1, pace.seconds));
      break;
    }
    case AnimateType::MoveCenterHorizontal:
      slideIn(Outwards(child));
      break;
    case AnimateType::MoveCenterVertical:
      slideIn(-Outwards(child));
      break;
    case AnimateType::Scale:
      child.SetScale(SmallScale(pace.strength));
      pace.Run(tween::Scale(child, rest->localScale, pace.seconds));
      break;
    case AnimateType::MoveBottomToTop: {
      slideIn(-kRise);
      CanvasGroup& group = child.GetOrAdd<CanvasGroup>();
      group.alpha = 0;
      pace.Run(tween::Fade(group, 1, pace.seconds));
      break;
    }
  }
  return true;
}

bool UIGroupAnimate::Exit(Object& child, const Pace& pace) {
  const auto slideOut = [&](Vec3 by) {
    pace.Run(tween::LocalMove(child, child.LocalPosition() + by * pace.strength, pace.seconds));
  };

  switch (animateType) {
    case AnimateType::Fade: {
      Graphic* graphic = FadingPart(child);
      if (!graphic) return false;
      pace.Run(tween::Fade(*graphic, 0, pace.seconds));
      break;
    }
    case AnimateType::MoveCenterHorizontal:
    case AnimateType::MoveCenterVertical:
      slideOut(Outwards(child));
      break;
    case AnimateType::Scale:
      pace.Run(tween::Scale(child, SmallScale(pace.strength), pace.seconds));
      break;
    case AnimateType::MoveBottomToTop:
      child.SetActive(true);
      slideOut(-kRise);
      pace.Run(tween::Fade(child.GetOrAdd<CanvasGroup>(), 0, pace.seconds));
      break;
  }
  return true;
}

Vec3 UIGroupAnimate::Outwards(const Object& child) const {
  const int axis = animateType == AnimateType::MoveCenterHorizontal ? 0 : 1;
  const bool isBeforeCentre = child.Position()[axis] < object().Position()[axis];
  Vec3 step(0);
  step[axis] = isBeforeCentre ? -child.sizeDelta[axis] : child.sizeDelta[axis];
  return step;
}

const UIGroupAnimate::CacheState* UIGroupAnimate::RestOf(const Object& child) const {
  for (const auto& [known, rest] : _cacheDic) {
    if (known.get() == &child) return &rest;
  }
  return nullptr;
}
