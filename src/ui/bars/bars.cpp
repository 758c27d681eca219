#include "ui/bars/bars.h"

#include <algorithm>
#include <cmath>

#include "engine/core/time.h"
#include "engine/draw/image.h"
#include "engine/widgets/slider.h"
#include "ui/index/ui_switch_child.h"

namespace {

constexpr float kLagSpeed = 2, kCaughtUp = 0.01f;
constexpr float kBlinksPerSecond = 2, kCalmingSpeed = 10;

// The share of the way to a target that a frame covers, at most the whole way.
float StepShare(float speed) { return std::clamp(speed * FrameTime(), 0.0f, 1.0f); }

float Chase(float value, float target, float speed) {
  return std::lerp(value, target, StepShare(speed));
}

}  // namespace

void UIAmountBar::set_maxCount(int value) {
  value = std::max(std::min(value, maxCountLimit), 0);
  if (value == _maxCount) return;
  _maxCount = value;
  amountSwitchChild->set_index(value);
  object().sizeDelta.x = minWidth + offsetWidth * static_cast<float>(value);
}

void UIAmountBar::set_curCount(int value) {
  value = std::clamp(value, 0, _maxCount);
  if (value == _curCount) return;
  _curCount = value;
  UpdateCurCountChange(value);
}

void UIAmountBar::UpdateCurCountChange(int count) { indexSwitchChild->set_index(count); }

Vec3 UIAmountBar::GetChildPosition(int index) const {
  return amountSwitchChild ? amountSwitchChild->GetChildPosition(index) : Vec3(0);
}

void UIAmountLerpBar::OnCreate() {
  if (!startFillAnimate) ForceSetProgress(1);
}

void UIAmountLerpBar::ForceSetProgress(float value) {
  mColorBar1->fillAmount = mColorBar2->fillAmount = progress = _progress = value;
}

void UIAmountLerpBar::OnUpdate() {
  _progress = Chase(_progress, progress, lerpSpeed);
  mColorBar1->color = progress > _progress ? healColor : damageColor;
  mColorBar1->fillAmount = std::max(progress, _progress);
  mColorBar2->fillAmount = std::min(progress, _progress);
}

void UIProgressAmount::OnStart() {
  if (imageTop) imageTop->color = colorHeal;
  _progress = progress;
  DrawLayers();
}

void UIProgressAmount::OnUpdate() {
  const bool hasCaughtUp = std::abs(progress - _progress) < kCaughtUp;
  _progress = hasCaughtUp ? progress : Chase(_progress, progress, kLagSpeed);
  DrawLayers();
  TintBackground();
}

void UIProgressAmount::DrawLayers() {
  if (imageBottom) {
    imageBottom->color = progress >= _progress ? colorIncrease : colorReduce;
    imageBottom->fillAmount = std::max(progress, _progress);
  }
  if (imageTop) imageTop->fillAmount = std::min(progress, _progress);
}

void UIProgressAmount::TintBackground() {
  if (progress > dangerRange) {
    imageBg->color = Mix(imageBg->color, colorBg, StepShare(kCalmingSpeed));
    return;
  }
  _dangerFadeTime = std::fmod(_dangerFadeTime + kBlinksPerSecond * FrameTime(), 1.0f);
  imageBg->color = Mix(colorBg, colorDanger, 2 * std::min(_dangerFadeTime, 1 - _dangerFadeTime));
}

void UIAnimateBar::set_FillAmount(float value) {
  if (!std::exchange(m_isInit, true)) m_initUvRectWidth = m_barUI->uvRect.size.x;
  m_fillAmount = std::clamp(value, 0.0f, 1.0f);
  m_barUI->object().localScale.x = m_fillAmount;
  m_barUI->uvRect.size.x = m_initUvRectWidth * m_fillAmount;
}

void UIAnimateBar::OnUpdate() { m_barUI->uvRect.min.x -= m_speed; }

void UISliderPin::OnUpdate() {
  if (!slider) return;
  Vec3 place = object().Position();
  place[slider->Axis()] = slider->FillEnd()[slider->Axis()];
  object().SetPosition(place);
}
