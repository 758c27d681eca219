/*
 * Sends pooled images to a target, with or without sprites of the caller's choosing. Each Emit
 * settles start and target on the emitter and starts one Fly routine, which takes the images from
 * the pool in turn. The exploding patterns pass through a gap to Explode, the other two go
 * straight to Jump, and both finish with the action from Landing, which puts the image back.
 */
#include "ui/fly/ui_image_fly_to.h"

#include "engine/core/error.h"
#include "engine/draw/image.h"
#include "ui/pools/bhv_easy_pool.h"

namespace {

void RequireSprites(const std::vector<Sprite>& sprites) {
  if (sprites.empty()) throw Error("UIImageFlyTo needs at least one sprite");
}

}  // namespace

UIImageFlyTo& UIImageFlyTo::Emit(int count, float seconds) {
  AimAtDefaultTarget();
  return Emit(targetPosition, count, seconds);
}

UIImageFlyTo& UIImageFlyTo::Emit(Vec3 endPos, int count, float seconds) {
  return Emit(startPosition, endPos, count, seconds);
}

UIImageFlyTo& UIImageFlyTo::Emit(Vec3 startPos, Vec3 endPos, int count, float seconds) {
  startPosition = startPos;
  targetPosition = endPos;
  // The empty list tells Fly to leave each image's sprite as it is.
  Start(Fly(Plan(count, seconds), {}));
  return *this;
}

UIImageFlyTo& UIImageFlyTo::Emit(Vec3 endPos, std::vector<Sprite> sprites, float seconds) {
  RequireSprites(sprites);
  startPosition = object().Position();
  targetPosition = endPos;
  // The size is read before the next statement moves the list away. It can't be 0, which Plan
  // would take as the emitter's own count, because an empty list has been refused above.
  const Flight flight = Plan(static_cast<int>(sprites.size()), seconds);
  Start(Fly(flight, std::move(sprites)));
  return *this;
}

void UIImageFlyTo::ReplaceSprite(Object& obj, const std::vector<Sprite>& sprites, int index) {
  RequireSprites(sprites);
  Image& image = obj.Need<Image>();
  // With three sprites, index 7 shows sprite 1.
  image.sprite = sprites[index % sprites.size()];
  image.SetNativeSize();
}

// Takes the sprites by value, because the routine goes on after the Emit that started it has
// returned.
Routine UIImageFlyTo::Fly(Flight flight, std::vector<Sprite> sprites) {
  const bool explodes =
      animateType == AnimateType::ExplodeMove || animateType == AnimateType::ExplodeJumpTo;
  for (int i = 0; i < flight.count; ++i) {
    // Here the wait comes before each image, the first included; the exploding patterns wait after
    // each one, and not at all when emitTime is 0, which releases them together.
    if (!explodes) co_await Seconds(emitTime);
    Object& image = object().Need<BhvEasyPool>().Get();
    image.SetPosition(flight.start);
    if (!sprites.empty()) ReplaceSprite(image, sprites, i);
    if (explodes) {
      AfterGap(image, [this, &image, flight, i] { Explode(image, flight, i); });
      if (emitTime > 0) co_await Seconds(emitTime);
    } else {
      Jump(image, flight, i);
    }
  }
}

void UIImageFlyTo::Jump(Object& image, const Flight& flight, int index) {
  const float radius = RandomRadius();
  Sequence path(image);
  // JumpTo scatters the images before the jump; CurveTo leaves this step out and jumps from the
  // start.
  if (animateType == AnimateType::JumpTo) {
    path.Append(tween::LocalMove(image, flight.Offset(index, radius), kPopTime));
  }
  // The random radius serves a second time as the height of the jump.
  path.Append(tween::Jump(image, flight.target, radius, 1, flight.seconds).Delay(moveDelayTime))
      .OnComplete(*this, Landing(image));
}

void UIImageFlyTo::Explode(Object& image, const Flight& flight, int index) {
  const float radius = RandomRadius();
  const float popTime = RandomPopTime();
  Sequence path(image);
  path.Append(tween::LocalMove(image, flight.Offset(index, radius), popTime))
      .Join(PopUp(image, Vec3(1), popTime));
  // The two exploding patterns share the burst above and differ only in this last leg.
  const Tween travel = animateType == AnimateType::ExplodeJumpTo
                           ? tween::Jump(image, flight.target, radius, 1, flight.seconds)
                           : tween::Move(image, flight.target, flight.seconds);
  FlyAndShrink(image, path, travel, flight, Landing(image));
}

Action UIImageFlyTo::Landing(Object& image) {
  // The image is held by reference, so it must exist until the tween ends. The pool is looked up
  // then, not now.
  return [this, &image] { object().Need<BhvEasyPool>().Put(image); };
}
