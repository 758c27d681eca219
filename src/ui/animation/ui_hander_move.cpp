#include "ui/animation/ui_hander_move.h"

#include "engine/draw/image.h"
#include "engine/tween/tween.h"

namespace {

constexpr float kWay = 1;
constexpr Vec3 kPressedScale{0.9f, 0.9f, 1};
// The ring appears just before the finger lands, and is gone just before the next round.
constexpr float kRingWait = 0.85f, kRingLife = 1, kRingRest = 2 * kWay - kRingWait - kRingLife;

Tween Gently(Tween tween) { return tween.With(Ease::InOutSine); }

}  // namespace

void UIHanderMove::OnCreate() {
  posBegin = trsHander->LocalPosition();
  imgCircle = trsCircle->Need<Image>();
  trsCircle->SetLocalPosition(posEnd);
}

void UIHanderMove::OnStart() {
  Sequence(*this)
      .Append(Gently(tween::LocalMove(*trsHander, posEnd, kWay)))
      .Join(Gently(tween::Scale(*trsHander, kPressedScale, kWay)))
      .Append(Gently(tween::LocalMove(*trsHander, posBegin, kWay)))
      .Join(Gently(tween::Scale(*trsHander, 1, kWay)))
      .Loops(kForever);

  Sequence(*this)
      .AppendCallback([this] { trsCircle->SetScale(0); })
      .AppendInterval(kRingWait)
      .Append(Gently(tween::Scale(*trsCircle, 1, kRingLife)))
      .AppendInterval(kRingRest)
      .Loops(kForever);

  Sequence(*this)
      .AppendInterval(kRingWait)
      .AppendCallback([this] { imgCircle->color.a = 1; })
      .AppendInterval(kRingLife / 2)
      .Append(Gently(tween::Fade(*imgCircle, 0, kRingLife / 2)))
      .AppendInterval(kRingRest)
      .Loops(kForever);
}
