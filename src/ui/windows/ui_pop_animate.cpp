/*
 * Plays a window's pop-in and pop-out as one tween over a pose, next to a separate fade of the
 * window's CanvasGroup. Both directions go through Interrupt first, which stops the fade, the
 * motion and the pending step. A pop-in jumps to its own starting pose, while a pop-out sets off
 * from whatever pose it interrupts. The end of the motion, not of the fade, leads on to the
 * actions and to hiding or destroying the window.
 */
#include "ui/windows/ui_pop_animate.h"

#include <glm/common.hpp>

#include "engine/core/object.h"
#include "engine/draw/canvas.h"
#include "engine/draw/image.h"
#include "engine/platform/device.h"

namespace {

// Seconds between the end of the pop-out and the destruction, in which a pop-in still saves the
// window.
constexpr float kDestroyDelay = 0.1f;
constexpr float kSpreadGain = 5;
// A moving window comes from behind its rest and leaves ahead of it.
constexpr float kBehind = -1, kAhead = 1;

}  // namespace

void UIPopAnimate::OnCreate() {
  Group();
  // A request that came before creation has already begun a run, which the automatic pop-in must
  // not restart.
  if (!isAutoStartAnimate || run_.hasPlayed) return;
  if (delayStartTime <= 0) return OnPlayAnimationIn();
  Group().alpha = 0;
  run_.pendingStep = After(delayStartTime, [this] { OnPlayAnimationIn(); });
}

void UIPopAnimate::OnDestroy() { tween::Kill(object()); }

void UIPopAnimate::PopStart(Action action) {
  if (action) run_.InCallBack = std::move(action);
  OnPlayAnimationIn();
}

void UIPopAnimate::PopEnd() { OnPlayAnimationOut(); }

void UIPopAnimate::PopEnd(Action action) {
  run_.callbackAction = std::move(action);
  OnPlayAnimationOut();
}

void UIPopAnimate::OnPlayAnimationIn() {
  Interrupt();
  run_.isClosing = false;
  FadeBackdropIn();

  CanvasGroup& group = Group();
  group.alpha = 0;
  group.interactable = group.takesTouches = true;
  run_.groupFade = tween::Fade(group, 1, speedPopIn).Id(object());

  // SetPose skips a scale that does not change, so content and pose must agree on 1 beforehand.
  // Otherwise a window that moves or turns in would keep whatever scale its content had.
  if (content) content->SetScale(1);
  run_.pose.scale = 1;
  SetPose(Displaced({}, animatePopIn, easeValuePopIn, kBehind));
  run_.motion = MoveTo({}, speedPopIn).With(easePopIn).OnComplete([this] { FinishPopIn(); });
}

void UIPopAnimate::OnPlayAnimationOut() {
  // A repeated close does not restart the motion, but an action given with it while the motion
  // runs still replaces the earlier one.
  if (run_.isClosing && (run_.motion.IsPlaying() || run_.pendingStep.IsRunning())) return;
  Interrupt();
  run_.isClosing = true;

  Group().interactable = false;
  run_.groupFade = tween::Fade(Group(), 0, speedPopOut).Id(object());

  using enum ANIMATE_STATE;
  const bool isPlain = animatePopOut == NONE || animatePopOut == FADE || animatePopOut == SCALE;
  // NONE and FADE need the motion as well, because its completion is what calls FinishPopOut.
  run_.motion = MoveTo(Displaced(run_.pose, animatePopOut, easeValuePopOut, kAhead), speedPopOut)
                    .With(isPlain ? kDefaultEase : easePopOut)
                    .OnComplete([this] { FinishPopOut(); });
}

void UIPopAnimate::FinishPopIn() {
  // The local copy keeps the action alive if it replaces InCallBack through PopStart while it
  // runs.
  if (const Action action = run_.InCallBack) action();
  if (isAutoEndAnimate) After(delayEndTime, [this] { OnPlayAnimationOut(); });
}

// The end action comes last, because it may open the window again.
void UIPopAnimate::FinishPopOut() {
  Group().takesTouches = false;
  Action action;
  if (isFadeOutDisable) {
    // A hidden window may open and close again, so it keeps its end action, while one that is due
    // for destruction gives it up.
    action = run_.callbackAction;
    object().SetActive(false);
  } else if (isFadeOutDestroy) {
    action = std::exchange(run_.callbackAction, nullptr);
    // At once when the time comes, so that nobody can reopen a window that is already doomed.
    run_.pendingStep = After(kDestroyDelay, [this] { object().DestroyNow(); });
  }
  if (action) action();
}

CanvasGroup& UIPopAnimate::Group() { return object().GetOrAdd<CanvasGroup>(); }

void UIPopAnimate::Interrupt() {
  run_.hasPlayed = true;
  run_.pendingStep.Stop();
  run_.groupFade.Kill();
  run_.motion.Kill();
}

void UIPopAnimate::FadeBackdropIn() {
  if (!darkImage) return;
  run_.backdropFade.Complete();  // Or a half-faded alpha would be taken for the full one.
  const float alpha = std::exchange(darkImage->color.a, 0);
  run_.backdropFade = tween::Fade(*darkImage, alpha, speedPopIn);
}

// Touches only what changes, so the window is free to animate the rest of its content.
void UIPopAnimate::SetPose(const Pose& pose) {
  const Pose former = std::exchange(run_.pose, pose);
  if (!content) return;
  if (pose.scale != former.scale) content->SetScale(pose.scale);
  if (pose.angles != former.angles) content->SetLocalAngles(pose.angles);
  if (pose.shift == former.shift) return;
  // Taken only when the content leaves its rest, since later its position includes the shift. With
  // a rest of 10 and a shift of 300 it stands at 310, and a shift of 150 must then give 160, not
  // 460.
  if (former.shift == Vec3(0)) run_.restPosition = content->anchoredPosition;
  content->anchoredPosition = run_.restPosition + pose.shift;
}

Tween UIPopAnimate::MoveTo(const Pose& to, float seconds) {
  // The start is copied because SetPose overwrites run_.pose at each step. glm::mix does not
  // clamp, so an ease that overshoots carries the pose past its target.
  const auto blend = [this, from = run_.pose, to](float share) {
    SetPose({glm::mix(from.scale, to.scale, share), glm::mix(from.angles, to.angles, share),
             glm::mix(from.shift, to.shift, share)});
  };
  const auto start = [] { return 0.0f; };
  return tween::Value(*this, start, blend, 1, seconds).Id(object());
}

UIPopAnimate::Pose UIPopAnimate::Displaced(Pose pose, ANIMATE_STATE kind, float amount,
                                           float heading) {
  // An amount of 0.3 gives -72 degrees, and 0.5 gives no turn at all. On a screen 1920 high,
  // MOVE_UP with 0.3 and kBehind starts at y -576 and rises to 0.
  const float angle = (amount - 0.5f) * 360;
  const Vec2 distance = ScreenSize() * amount * heading;
  using enum ANIMATE_STATE;
  // clang-format off
  switch (kind) {
    case SCALE:      pose.scale = 1 - amount; break;
    case SPREAD:     pose.scale = 1 + kSpreadGain * amount; break;
    case ROTATE_X:   pose.angles = {angle, 0, 0}; break;
    case ROTATE_Y:   pose.angles = {0, angle, 0}; break;
    case ROTATE_Z:   pose.angles = {0, 0, angle}; break;
    case MOVE_UP:    pose.shift.y += distance.y; break;
    case MOVE_DOWN:  pose.shift.y -= distance.y; break;
    case MOVE_RIGHT: pose.shift.x += distance.x; break;
    case MOVE_LEFT:  pose.shift.x -= distance.x; break;
    default:         pose.scale = 1; break;
  }
  // clang-format on
  return pose;
}
