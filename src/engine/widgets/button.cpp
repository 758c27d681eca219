/*
 * Eases the pressed look in and out each frame, and turns clicks into toggle changes that keep a
 * group to one choice.
 */
#include "engine/widgets/button.h"

#include <algorithm>
#include <cmath>

#include "engine/core/object.h"
#include "engine/core/time.h"
#include "engine/draw/look.h"
#include "engine/input/input.h"

namespace {

constexpr float kSinkSeconds = 0.05f, kRiseSeconds = 0.1f;

}  // namespace

void Control::AdjustLook(Look& look) const {
  look.scale *= std::lerp(1.0f, pressedScale, sunk_);
  if (!interactable) look.gray = 1;
}

void Control::OnAnimate() {
  const float speed = input::IsPressing(object()) ? 1 / kSinkSeconds : -1 / kRiseSeconds;
  // The clamp stops a long frame from overshooting either end.
  sunk_ = std::clamp(sunk_ + speed * FrameTime(), 0.0f, 1.0f);
}

void Toggle::SetOn(bool on) { Set(on, true); }

void Toggle::SetOnQuietly(bool on) { Set(on, false); }

void Toggle::OnClick(const PointerEvent&) {
  // In a group that must keep a choice, clicking the toggle that is on does nothing.
  if (!isOn_ || !group || group->allowsNone) SetOn(!isOn_);
}

void Toggle::OnEnable() {
  Control::OnEnable();
  SetOnQuietly(isOn_);
}

void Toggle::Set(bool on, bool announces) {
  const bool changed = std::exchange(isOn_, on) != on;
  if (checkMark) checkMark->SetActive(on);
  if (on && group) {
    // The group is not told when a toggle goes off, so the former one may be off already; it then
    // announces nothing.
    const Handle<Toggle> former = std::exchange(group->chosen_, this);
    if (former && former.get() != this) former->Set(false, announces);
  }
  if (changed && announces) onValueChanged(on);
}
