/*
 * Turns frame time into sprite changes. Each animator adds up time, moves on by one frame when its
 * period is over and starts again from zero. UIFrameAnimate and UISpriteAnimation write to the
 * Image and may hide the object, whereas the FrameStepper classes pass a number to an index
 * widget, which clamps it.
 */
#include "ui/index/frame_animators.h"

#include <algorithm>

#include "engine/core/object.h"
#include "engine/core/time.h"
#include "engine/draw/image.h"
#include "ui/index/ui_frame_index.h"

namespace {

// Advances the timer, and starts it over when it has reached the period.
bool Elapses(float& timer, float period) {
  timer += FrameTime();
  if (timer < period) return false;
  // Time beyond the period is dropped: with a period of 0.2, a frame of 0.5 seconds still gives
  // one step, not two.
  timer = 0;
  return true;
}

}  // namespace

void UIFrameAnimate::set_aniIndex(int index) {
  // The index is kept as given, while SetAnimation clamps its own copy: with three animations, 9
  // plays number 2 and aniIndex still returns 9.
  if (std::exchange(_aniIndex, index) != index) SetAnimation(index);
}

void UIFrameAnimate::set_aniName(const std::string& name) {
  if (name == _aniName) return;
  _aniName = name;
  const auto found = std::ranges::find(aniDataList, name, &AniData::name);
  if (found != aniDataList.end()) set_aniIndex(static_cast<int>(found - aniDataList.begin()));
}

void UIFrameAnimate::SetAnimation(int index) {
  if (aniDataList.empty()) return;
  // This is a copy, so later changes to aniDataList don't reach the animation that is playing.
  curAniData = aniDataList[std::clamp(index, 0, static_cast<int>(aniDataList.size()) - 1)];
  _aniName = curAniData->name;
  UpdateFrame();
}

void UIFrameAnimate::OnUpdate() {
  if (!curAniData || !Elapses(timer, curAniData->speed)) return;
  ++curFrameIndex;
  UpdateFrame();
}

void UIFrameAnimate::UpdateFrame() {
  if (!curAniData || curAniData->sprites.empty()) return;
  const int count = static_cast<int>(curAniData->sprites.size());
  if (curAniData->loop) curFrameIndex %= count;
  // Without loop the counter may equal the count: with 4 sprites, counter 4 puts sprite 0 back on
  // the image and the next line hides the object.
  object().Need<Image>().sprite = curAniData->sprites[curFrameIndex % count];
  if (curFrameIndex >= count) object().SetActive(false);
}

void UISpriteAnimation::OnStart() {
  IsPlaying = false;
  if (AutoPlay) Play();
}

void UISpriteAnimation::Play() { IsPlaying = Foward = true; }

void UISpriteAnimation::PlayReverse() {
  IsPlaying = true;
  Foward = false;
}

void UISpriteAnimation::Stop() {
  mCurFrame = 0;
  // Needs at least one frame, as SetSprite raises an error on an empty list.
  SetSprite(0);
  IsPlaying = false;
}

void UISpriteAnimation::Rewind() {
  Stop();
  Play();
}

void UISpriteAnimation::OnUpdate() {
  if (!IsPlaying || FrameCount() == 0) return;
  mDelta += FrameTime();
  // At 5 FPS a frame stays for just over 0.2 seconds.
  if (mDelta <= 1 / FPS) return;
  mDelta = 0;
  mCurFrame += Foward ? 1 : -1;
  if (mCurFrame < 0 || mCurFrame >= FrameCount()) {
    if (!Loop) return Pause();
    mCurFrame = mCurFrame < 0 ? FrameCount() - 1 : 0;
  }
  SetSprite(mCurFrame);
}

void UISpriteAnimation::SetSprite(int idx) {
  Image& image = object().Need<Image>();
  image.sprite = SpriteFrames.at(idx);
  image.SetNativeSize();
  // Showing the last frame hides the object whatever the direction and Loop say. With a single
  // frame, Stop does so too, because frame 0 is also the last.
  if (idx != FrameCount() - 1) return;
  object().SetActive(false);
  mCurFrame = 0;
}

void FrameStepper::OnUpdate() {
  if (!Elapses(timer, timerUnit)) return;
  ++index;
  ShowStep();
}

void DoFrameAni::ShowStep() { object().Need<UIFrameIndex>().set_index(index % 2); }

void framSprite::ShowStep() {
  // With spriteCount 0 the number grows without limit, and set_index holds it at the last sprite.
  spriteIndex->set_index(spriteCount != 0 ? index % spriteCount : index);
}
